// The page's server: gzip where the browser takes it, the wasm's type, and nothing outside its folder.
'use strict';
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { test } = require('node:test');
const { serve } = require('./serve');

function get(port, target, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.request({ host: '127.0.0.1', port, path: target, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
                                         body: Buffer.concat(chunks) }));
    });
    request.on('error', reject);
    request.end();
  });
}

test('serves the folder gzipped and nothing outside it', async () => {
  const parent = fs.mkdtempSync(path.join(os.tmpdir(), 'harvest-serve-'));
  const folder = path.join(parent, 'web');
  fs.mkdirSync(folder);
  fs.writeFileSync(path.join(folder, 'index.html'), '<title>Harvest</title>');
  fs.writeFileSync(path.join(folder, 'index.wasm'), Buffer.alloc(4096, 7));
  fs.writeFileSync(path.join(parent, 'secret.txt'), 'not for the page');
  const server = await serve(folder, 0, '127.0.0.1');
  const port = server.address().port;
  try {
    const wasm = await get(port, '/index.wasm', { 'Accept-Encoding': 'gzip, br' });
    assert.strictEqual(wasm.headers['content-type'], 'application/wasm');
    assert.strictEqual(wasm.headers['content-encoding'], 'gzip');
    assert.deepStrictEqual(zlib.gunzipSync(wasm.body), Buffer.alloc(4096, 7));
    const page = await get(port, '/');
    assert.strictEqual(page.body.toString(), '<title>Harvest</title>');
    for (const target of ['/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt', '/%2e%2e%5csecret.txt']) {
      const outside = await get(port, target);
      assert.ok(outside.status === 403 || outside.status === 404, `${target}: ${outside.status}`);
      assert.ok(!outside.body.toString().includes('not for the page'), target);
    }
    assert.strictEqual((await get(port, '/missing.js')).status, 404);
  } finally {
    server.close();
  }
});

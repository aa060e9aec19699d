// Serves the browser build's folder over HTTP, gzipped where the browser takes it, with the types a
// browser needs to stream the wasm. Only files inside the folder are served.
//   node serve.js FOLDER PORT [HOST]   (./web.sh serve; the tests start it on a free port)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
};

/// Starts the server; resolves to it once it listens (port 0 picks a free port).
function serve(folder, port, host) {
  const root = path.resolve(folder);
  const gzipped = new Map(); // file -> {mtime, body}
  const server = http.createServer((request, response) => {
    let file;
    try {
      const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      file = path.resolve(root, '.' + (pathname.endsWith('/') ? pathname + 'index.html' : pathname));
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (request.method !== 'GET' && request.method !== 'HEAD') return response.writeHead(405).end();
    if (file !== root && !file.startsWith(root + path.sep)) return response.writeHead(403).end();
    fs.stat(file, (error, info) => {
      if (error || !info.isFile()) return response.writeHead(404).end();
      const headers = {
        'Content-Type': Types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
      };
      const send = (body) => response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : body);
      if (!/\bgzip\b/.test(request.headers['accept-encoding'] || '')) return fs.readFile(file, (e, b) => send(b));
      headers['Content-Encoding'] = 'gzip';
      const cached = gzipped.get(file);
      if (cached && cached.mtime === info.mtimeMs) return send(cached.body);
      fs.readFile(file, (readError, body) => {
        if (readError) return response.writeHead(500).end();
        const compressed = zlib.gzipSync(body, { level: 9 });
        gzipped.set(file, { mtime: info.mtimeMs, body: compressed });
        send(compressed);
      });
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [folder, port = '8080', host = '0.0.0.0'] = process.argv.slice(2);
  if (!folder || !/^[0-9]{1,5}$/.test(port)) {
    console.error('usage: node serve.js FOLDER [PORT] [HOST]');
    process.exit(2);
  }
  serve(folder, Number(port), host).then(
    () => console.log(`harvest: serving ${path.resolve(folder)} on http://localhost:${port}/`),
    (error) => {
      console.error(`harvest: cannot serve on port ${port}: ${error.message}`);
      process.exit(1);
    });
}

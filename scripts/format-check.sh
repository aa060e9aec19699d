#!/usr/bin/env bash
# Fails, naming each place, when a C++ file of the repository is not formatted as .clang-format says. The
# layer test's fixtures are left as they are: the order of their offending includes is what it checks.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' ':!tests/App/LayerFixture' | xargs -0 clang-format --dry-run --Werror

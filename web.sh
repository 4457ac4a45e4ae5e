#!/usr/bin/env bash
# Installs what is missing, builds the web version into build-web/ and serves it.
#   ./web.sh [--lan] [--port N]
# --lan serves it to the network too, so that a phone on the same network can open it.
set -euo pipefail
cd "$(dirname "$0")"
host=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case $1 in
    --lan) host=0.0.0.0 ;;
    --port) port=${2:?--port wants a number}; shift ;;
    *) echo "usage: ./web.sh [--lan] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
tools/web/build.sh
exec python3 tools/web/serve.py --host "$host" --port "$port" build-web/site

# Sourced by the web tools that drive the browser: serves build-web/site on a free port of
# 127.0.0.1 for as long as the calling script runs, in $address, with a scratch folder in $work.
work=$(mktemp -d)
server=
stop_serving() {
  [ -n "$server" ] && kill "$server" 2> /dev/null
  rm -rf "$work"
}
trap stop_serving EXIT
python3 tools/web/serve.py --port 0 build-web/site > "$work/serve.log" &
server=$!
for _ in $(seq 50); do grep -q "^The game is at" "$work/serve.log" && break; sleep 0.1; done
address=$(sed -n 's/^The game is at \(http[^ ]*\).*/\1/p' "$work/serve.log")
[ -n "$address" ] || { cat "$work/serve.log" >&2; exit 1; }

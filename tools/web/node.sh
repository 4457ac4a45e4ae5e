# Sourced by the web tools that drive the browser: puppeteer-core 23 (a later one needs a newer
# Node than Debian's), installed once into a folder outside the clone, found through NODE_PATH.
puppeteer_dir=${XDG_CACHE_HOME:-$HOME/.cache}/diner-web/node-puppeteer-core-23
if [ ! -f "$puppeteer_dir/node_modules/puppeteer-core/package.json" ]; then
  command -v npm > /dev/null || as_root DEBIAN_FRONTEND=noninteractive apt-get install -y -qq npm
  mkdir -p "$puppeteer_dir"
  (cd "$puppeteer_dir" && npm install --no-audit --no-fund --silent puppeteer-core@23)
fi
export NODE_PATH=$puppeteer_dir/node_modules

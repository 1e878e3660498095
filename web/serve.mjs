// Serves the built page on 127.0.0.1, compressed as a web server would, so that what the page
// transfers is measured as a player would download it. Usage: node web/serve.mjs DIR [PORT]
// (PORT 0 takes a free one); prints the address once it listens.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".txt": "text/plain; charset=utf-8",
};

export function serve(root, port = 0, host = "127.0.0.1") {
  const base = resolve(root);
  const compressed = new Map();
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, "http://localhost");
      const wanted = normalize(decodeURIComponent(url.pathname)).replace(/^([/\\])+/, "");
      const file = resolve(join(base, wanted === "" ? "index.html" : wanted));
      // Nothing outside the page's folder, whatever the address says.
      if (file !== base && !file.startsWith(base + sep)) throw Object.assign(new Error(), { code: "ENOENT" });
      const info = await stat(file);
      if (!info.isFile()) throw Object.assign(new Error(), { code: "ENOENT" });
      const key = file + ":" + info.mtimeMs;
      let body = compressed.get(key);
      if (!body) {
        body = gzipSync(await readFile(file), { level: 9 });
        compressed.set(key, body);
      }
      response.writeHead(200, {
        "Content-Type": types[extname(file)] || "application/octet-stream",
        "Content-Encoding": "gzip",
        "Content-Length": body.length,
        "Cache-Control": "no-cache",
      });
      response.end(request.method === "HEAD" ? undefined : body);
    } catch (error) {
      const missing = error.code === "ENOENT" || error.code === "ENOTDIR" || error instanceof URIError;
      response.writeHead(missing ? 404 : 500, { "Content-Type": "text/plain; charset=utf-8" });
      response.end(missing ? "not found\n" : "server error\n");
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error("usage: node web/serve.mjs DIR [PORT]");
    process.exit(2);
  }
  const server = await serve(root, Number(port || 0));
  const { address, port: listening } = server.address();
  console.log(`serving ${root} at http://${address}:${listening}/`);
}

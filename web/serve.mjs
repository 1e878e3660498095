// Serves the built page, compressed as a web server would, so that what the page transfers is
// measured as a player would download it. Usage: node web/serve.mjs DIR [PORT [HOST]] (PORT 0
// takes a free one; HOST 127.0.0.1 unless given, 0.0.0.0 for every address of the machine, so
// that a phone on the same network can open it); prints the addresses once it listens.
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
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
  const [root, port, host] = process.argv.slice(2);
  if (!root) {
    console.error("usage: node web/serve.mjs DIR [PORT [HOST]]");
    process.exit(2);
  }
  const server = await serve(root, Number(port || 0), host || "127.0.0.1");
  const { address, port: listening } = server.address();
  // Listening everywhere, the addresses worth typing on a phone are the machine's own.
  const everywhere = address === "0.0.0.0" || address === "::";
  const addresses = everywhere
    ? Object.values(networkInterfaces()).flat().filter((one) => one.family === "IPv4").map((one) => one.address)
    : [address];
  for (const one of addresses) console.log(`serving ${root} at http://${one}:${listening}/`);
}

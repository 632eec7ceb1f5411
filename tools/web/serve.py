#!/usr/bin/env python3
"""Serves the browser game's folder as a static site, as any web server would.

    python3 tools/web/serve.py build-web [--host 127.0.0.1] [--port 8080]

Text, scripts, the wasm and the packed data go out gzip-compressed to browsers that ask for
it (as a production server would send them, so the sizes the page sees are the real ones);
every answer carries a validator, so the service worker's check after the first visit gets
"not modified" instead of the files again. Port 0 picks a free port; the line
"serving http://HOST:PORT/" says which (the browser test reads it)."""
import argparse
import email.utils
import gzip
import hashlib
import http.server
import os
import pathlib
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
COMPRESSED = {".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".svg"}


class GameFiles:
    """The served files, read and compressed once per change."""

    def __init__(self, root):
        self.root = root.resolve()
        self.lock = threading.Lock()
        self.cache = {}

    def find(self, url_path):
        rel = url_path.split("?", 1)[0].split("#", 1)[0].lstrip("/") or "index.html"
        path = (self.root / rel).resolve()
        if self.root not in path.parents and path != self.root:
            return None
        if path.is_dir():
            path = path / "index.html"
        return path if path.is_file() else None

    def get(self, path):
        st = path.stat()
        key = (path, st.st_mtime_ns, st.st_size)
        with self.lock:
            if key in self.cache:
                return self.cache[key]
        body = path.read_bytes()
        entry = {
            "body": body,
            "gzip": gzip.compress(body, 6) if path.suffix in COMPRESSED else None,
            "etag": '"' + hashlib.sha256(body).hexdigest()[:20] + '"',
            "modified": email.utils.formatdate(st.st_mtime, usegmt=True),
        }
        with self.lock:
            self.cache = {k: v for k, v in self.cache.items() if k[0] != path}
            self.cache[key] = entry
        return entry


def make_handler(files):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, fmt, *args):
            if os.environ.get("HENNA_SERVE_QUIET") != "1":
                sys.stderr.write("serve: " + fmt % args + "\n")

        def do_HEAD(self):
            self.answer(head=True)

        def do_GET(self):
            self.answer(head=False)

        def answer(self, head):
            path = files.find(self.path)
            if path is None:
                self.send_error(404, "Not found")
                return
            entry = files.get(path)
            vary = "Accept-Encoding"
            if self.headers.get("If-None-Match") == entry["etag"]:
                self.send_response(304)
                self.send_header("ETag", entry["etag"])
                self.send_header("Vary", vary)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            body = entry["body"]
            zipped = entry["gzip"] is not None and "gzip" in self.headers.get("Accept-Encoding", "")
            if zipped:
                body = entry["gzip"]
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(path.suffix, "application/octet-stream"))
            self.send_header("Content-Length", str(len(body)))
            if zipped:
                self.send_header("Content-Encoding", "gzip")
            self.send_header("Vary", vary)
            self.send_header("ETag", entry["etag"])
            self.send_header("Last-Modified", entry["modified"])
            # Always asked again, answered "not modified" while unchanged.
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            if not head:
                self.wfile.write(body)

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--host", default="127.0.0.1",
                        help="address to listen on (0.0.0.0: every network of this machine)")
    parser.add_argument("--port", type=int, default=8080, help="port (0: any free one)")
    args = parser.parse_args()
    if not (args.folder / "index.html").is_file():
        sys.exit(f"serve: {args.folder}/index.html is missing (run make web first)")
    server = http.server.ThreadingHTTPServer((args.host, args.port), make_handler(GameFiles(args.folder)))
    host, port = server.server_address[:2]
    print(f"serving http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

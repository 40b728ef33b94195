#!/usr/bin/env python3
"""What hostile peers cost cellblock-remote serve before they show the token.

Starts `cellblock-remote serve` on a free port, opens ANNOUNCING connections that each send
the start of a token message announcing a 16 MiB payload and nothing more, and IDLE
connections that send nothing; then reads the server's resident memory and thread count
from /proc after SETTLE seconds, and again once the connections are closed.

    bench/apps/remote/endpoint_load.py PROGRAM [--announcing 40] [--idle 1000] [--settle 2]
"""
import argparse
import os
import socket
import subprocess
import sys
import tempfile
import time


def status(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    return fields.get("VmRSS", "?"), fields.get("Threads", "?")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--announcing", type=int, default=40)
    parser.add_argument("--idle", type=int, default=1000)
    parser.add_argument("--settle", type=float, default=2.0)
    args = parser.parse_args()

    with tempfile.NamedTemporaryFile("w", delete=False) as token:
        token.write("bench-token\n")
    server = subprocess.Popen([args.program, "serve", "--port", "0", "--token-file", token.name],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        line = server.stdout.readline()
        port = int(line.strip().rsplit(":", 1)[1])
        print(f"idle server: rss {status(server.pid)[0]}, threads {status(server.pid)[1]}")
        held = []
        announce = bytes([5]) + b"token" + (16 * 1024 * 1024).to_bytes(4, "little")
        for i in range(args.announcing + args.idle):
            s = socket.create_connection(("127.0.0.1", port))
            if i < args.announcing:
                s.sendall(announce)
            held.append(s)
        time.sleep(args.settle)
        rss, threads = status(server.pid)
        print(f"{args.announcing} announcing and {args.idle} idle peers: rss {rss}, threads {threads}")
        for s in held:
            s.close()
        time.sleep(args.settle)
        rss, threads = status(server.pid)
        print(f"after they closed: rss {rss}, threads {threads}")
    finally:
        server.terminate()
        server.wait()
        os.unlink(token.name)


if __name__ == "__main__":
    sys.exit(main())

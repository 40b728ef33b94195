#!/usr/bin/env python3
"""A UDP relay between clients and a room server that drops a share of the datagrams at
random and holds the others for a delay, both ways, as a lossy, distant link would. Listens
on 127.0.0.1 (a free port unless --port), prints "relaying on 127.0.0.1:PORT", and forwards
each client's datagrams to the server from a socket of that client's own, so that the
server sees one peer per client. Runs until killed. For benchmarks only."""

import argparse
import heapq
import itertools
import random
import select
import socket
import sys
import time


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--target", required=True, help="the server, HOST:PORT")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--drop", type=float, default=0.0, help="percent of the datagrams dropped, each way")
    parser.add_argument("--delay", type=float, default=0.0, help="milliseconds each datagram is held, each way")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    host, _, port = args.target.rpartition(":")
    target = (host, int(port))
    draws = random.Random(args.seed)

    listening = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    listening.bind(("127.0.0.1", args.port))
    print(f"relaying on 127.0.0.1:{listening.getsockname()[1]}", flush=True)

    upstream = {}  # client address -> its socket towards the server
    clients = {}  # that socket -> the client's address
    held = []  # (due, order, socket, datagram, address)
    order = itertools.count()
    while True:
        now = time.monotonic()
        while held and held[0][0] <= now:
            _, _, out, datagram, address = heapq.heappop(held)
            out.sendto(datagram, address)
        timeout = max(0.0, held[0][0] - now) if held else 1.0
        ready, _, _ = select.select([listening, *clients], [], [], timeout)
        for sock in ready:
            datagram, source = sock.recvfrom(65536)
            if sock is listening:
                out = upstream.get(source)
                if out is None:
                    out = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                    out.bind(("127.0.0.1", 0))
                    upstream[source] = out
                    clients[out] = source
                destination = (out, target)
            else:
                destination = (listening, clients[sock])
            if draws.random() * 100 < args.drop:
                continue
            if args.delay <= 0:
                destination[0].sendto(datagram, destination[1])
            else:
                due = time.monotonic() + args.delay / 1000
                heapq.heappush(held, (due, next(order), destination[0], datagram, destination[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main())

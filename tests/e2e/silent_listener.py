#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# A server that accepts every connection and never says a word: a hung X
# server, compositor or session bus, as the program meets them.
#
#   silent_listener.py unix PATH   listens on the Unix socket PATH
#   silent_listener.py x11         listens as a free X display :N (the
#                                  abstract socket X clients try first)
#
# Prints one line once it listens (PATH, or the display's name) and runs
# until it is killed, holding every connection open.
import os
import socket
import sys


def listen_x11():
    for number in range(600, 1000):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            server.bind(f"\0/tmp/.X11-unix/X{number}")
        except OSError:
            server.close()
            continue
        return server, f":{number}"
    sys.exit("no free X display number")


def main():
    if sys.argv[1:2] == ["x11"]:
        server, name = listen_x11()
    elif sys.argv[1:2] == ["unix"] and len(sys.argv) == 3:
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.bind(sys.argv[2])
        name = sys.argv[2]
    else:
        sys.exit("usage: silent_listener.py unix PATH | x11")
    server.listen(64)
    print(name, flush=True)
    held = []
    while True:
        connection, _ = server.accept()
        held.append(connection)


main()

#!/usr/bin/python3
"""Prints the texts the page itself shows (index.html's heading and notes),
one line each, for the list the site's font is cut from: the page shows them
in the game's font, so their letters must be in it."""
import html
import re
import sys

page = open(sys.argv[1] if len(sys.argv) > 1 else 'index.html', encoding='utf-8').read()
pieces = re.findall(r'<h1>(.*?)</h1>', page) + re.findall(r'<p id="note-[a-z]+">(.*?)</p>', page, re.S)
for piece in pieces:
    for line in re.split(r'<br\s*/?>', piece):
        text = html.unescape(re.sub(r'<[^>]+>', '', line)).strip()
        if text:
            print(text)

#!/usr/bin/env python3
"""Turns Debian's GSHHG and DCW data into world.lines, the coastlines, lake shores and national
borders tessera-cli draws its maps on.

Run once, by hand, where GMT and its data are installed (apt-get install gmt gmt-gshhg-low
gmt-dcw); its output, world.lines beside it, is kept in the tree, so that neither the build nor
the tests need GMT:

    maps/data/make_world_lines.py maps/data/world.lines

Two tiers of detail, each drawn at the map scales it suits:
  - low:          GSHHG's low resolution (5 km), islands of at least 100 km^2 and lakes of at least
                  1000 km^2, borders simplified to 5 km; for maps of a continent or more.
  - intermediate: GSHHG's intermediate resolution (1 km), islands of at least 20 km^2 and lakes of
                  at least 100 km^2, borders simplified to 1 km; for maps of a few fields or less.

Coastlines and lake shores come from GSHHG (gmt-gshhg-low), dumped by `gmt coast -W -M`, which cuts
them at GMT's storage bins; the pieces are joined again where one ends on the point where the next
begins, so that each shore is one line (cut only at 180 degrees). National borders come from DCW
(gmt-dcw), which holds each country as polygons of its own: a border is where the outlines of two
countries run together, vertex beside vertex within 300 m, and it is kept once, from the country
whose name sorts first.

The file (all numbers little-endian):
  header  "TSWL", u32 version (1), u32 number of tiers
  tiers   per tier: u32 tolerance in units (below), u32 offset of its lines from the file's start,
          u32 byte length of its lines, u32 number of lines
  lines   per line: u8 kind (1 shore, 2 lake shore, 3 national border), varint number of points
          (at least 2), then the points, each a pair of zigzag varints longitude and latitude in
          units of 1/10000 degree: the first absolute, each further one the step from the one before
"""

import collections
import struct
import subprocess
import sys

UNITS = 10000  # per degree

SHORE, LAKE, BORDER = 1, 2, 3

TIERS = [
    # name, GSHHG resolution, smallest island and smallest lake (km^2), border tolerance (degrees)
    ("low", "l", 100, 1000, 0.05),
    ("intermediate", "i", 20, 100, 0.01),
]

DCW_COUNTRIES = "/usr/share/gmt-dcw/dcw-countries.txt"
SHARED_VERTEX = 0.003  # degrees: about 300 m


def gmt_dump(args):
    """The segments of a `gmt coast ... -M` dump: (header, [(lon, lat), ...])."""
    out = subprocess.run(["gmt", "coast", *args, "-M"], capture_output=True, text=True,
                         check=True).stdout
    segments = []
    for line in out.splitlines():
        if line.startswith(">"):
            segments.append((line[1:].strip(), []))
        elif line.strip():
            lon, lat = line.split()[:2]
            segments[-1][1].append((round(float(lon), 7), round(float(lat), 7)))
    return [(header, points) for header, points in segments if len(points) >= 2]


def join_pieces(pieces):
    """Joins (kind, points) pieces where one ends on the first point of another of its kind."""
    lines = [list(points) for _, points in pieces]
    kinds = [kind for kind, _ in pieces]
    alive = [True] * len(lines)
    starts = collections.defaultdict(list)
    for i, points in enumerate(lines):
        starts[(kinds[i], points[0])].append(i)
    for i in range(len(lines)):
        if not alive[i]:
            continue
        while lines[i][0] != lines[i][-1]:
            follow = [j for j in starts[(kinds[i], lines[i][-1])] if alive[j] and j != i]
            if not follow:
                break
            j = follow[0]
            lines[i].extend(lines[j][1:])
            alive[j] = False
    # A line begun in the middle of a shore has the shore's beginning joined to something else:
    # join the leftovers again until nothing changes.
    changed = True
    while changed:
        changed = False
        open_starts = {}
        for i in range(len(lines)):
            if alive[i] and lines[i][0] != lines[i][-1]:
                open_starts.setdefault((kinds[i], lines[i][0]), i)
        for i in range(len(lines)):
            if not alive[i] or lines[i][0] == lines[i][-1]:
                continue
            j = open_starts.get((kinds[i], lines[i][-1]))
            if j is not None and j != i and alive[j]:
                lines[i].extend(lines[j][1:])
                alive[j] = False
                changed = True
                break
    return [(kinds[i], lines[i]) for i in range(len(lines)) if alive[i]]


def shores(resolution, min_island, min_lake):
    pieces = []
    # GSHHG's levels: 1 sea shore, 2 lake shore, 3 island in a lake, 4 pond on such an island.
    for kind, area, levels in ((SHORE, min_island, "1/1"), (LAKE, min_lake, "2/4")):
        for _, points in gmt_dump(["-Rd", f"-D{resolution}", "-W", f"-A{area}/{levels}"]):
            pieces.append((kind, points))
    return join_pieces(pieces)


def country_outlines():
    """Every country's outline rings from DCW, by country name."""
    codes = [line.split()[1] for line in open(DCW_COUNTRIES, encoding="utf-8")
             if line.strip() and not line.startswith("#")]
    outlines = collections.defaultdict(list)
    # gmt coast takes a limited list of countries at a time.
    for start in range(0, len(codes), 20):
        for header, points in gmt_dump(["-E" + ",".join(codes[start:start + 20])]):
            name = header.split(" Segment")[0].strip()
            # DCW runs some countries past 180 degrees East (Chukotka to 191): into -180 to 180.
            outlines[name].append([(lon - 360 if lon > 180 else lon, lat) for lon, lat in points])
    return outlines


def border_edges():
    """The national borders at DCW's own resolution, as lines."""
    outlines = country_outlines()
    names = sorted(outlines)
    index = {name: i for i, name in enumerate(names)}
    cell = SHARED_VERTEX
    grid = collections.defaultdict(list)
    for name, rings in outlines.items():
        for ring in rings:
            for lon, lat in ring:
                grid[(int(lon // cell), int(lat // cell))].append((lon, lat, index[name]))

    def neighbours(lon, lat, own):
        found = set()
        cx, cy = int(lon // cell), int(lat // cell)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for x, y, country in grid.get((cx + dx, cy + dy), ()):
                    if country != own and (x - lon) ** 2 + (y - lat) ** 2 <= cell * cell:
                        found.add(country)
        return found

    edges = []
    for name, rings in outlines.items():
        own = index[name]
        for ring in rings:
            near = [neighbours(lon, lat, own) for lon, lat in ring]
            for k in range(len(ring) - 1):
                # Kept once: from the country whose name sorts first; an edge that jumps across
                # 180 degrees, where a ring was wrapped, is no border.
                jumps = abs(ring[k][0] - ring[k + 1][0]) > 180
                if not jumps and any(other > own for other in near[k] & near[k + 1]):
                    edges.append((ring[k], ring[k + 1]))
    return join_pieces([(BORDER, [a, b]) for a, b in edges])


def simplified(points, tolerance):
    """Douglas-Peucker in degrees, the ends kept."""
    if len(points) <= 2:
        return points
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        (x0, y0), (x1, y1) = points[first], points[last]
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy
        worst, where = -1.0, None
        for k in range(first + 1, last):
            x, y = points[k]
            if length2 == 0:
                d2 = (x - x0) ** 2 + (y - y0) ** 2
            else:
                t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
                d2 = (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2
            if d2 > worst:
                worst, where = d2, k
        if where is not None and worst > tolerance * tolerance:
            keep[where] = True
            stack.append((first, where))
            stack.append((where, last))
    return [p for p, k in zip(points, keep) if k]


def varint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def zigzag(value):
    return varint((value << 1) ^ (value >> 63))


def encode(lines):
    body = bytearray()
    count = 0
    for kind, points in lines:
        units = []
        for lon, lat in points:
            unit = (round(lon * UNITS), round(lat * UNITS))
            if not units or unit != units[-1]:
                units.append(unit)
        if len(units) < 2:
            continue
        body.append(kind)
        body += varint(len(units))
        px = py = 0
        for x, y in units:
            body += zigzag(x - px) + zigzag(y - py)
            px, py = x, y
        count += 1
    return bytes(body), count


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_world_lines.py OUTPUT")
    borders = border_edges()
    tiers = []
    for name, resolution, min_island, min_lake, border_tolerance in TIERS:
        lines = shores(resolution, min_island, min_lake)
        lines += [(BORDER, simplified(points, border_tolerance)) for _, points in borders]
        body, count = encode(lines)
        tiers.append((round(border_tolerance * UNITS), body, count))
        print(f"{name}: {count} lines, {len(body)} bytes", file=sys.stderr)
    header = b"TSWL" + struct.pack("<II", 1, len(tiers))
    offset = len(header) + 16 * len(tiers)
    table = b""
    for tolerance, body, count in tiers:
        table += struct.pack("<IIII", tolerance, offset, len(body), count)
        offset += len(body)
    with open(sys.argv[1], "wb") as out:
        out.write(header + table + b"".join(body for _, body, _ in tiers))


if __name__ == "__main__":
    main()

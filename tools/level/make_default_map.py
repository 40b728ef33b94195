#!/usr/bin/env python3
"""Writes data/map.json, the default prison map "Map", from the layout below.

The prison is 80 x 60 map units in three rows of rooms joined by doors (the yard and the
helipad, both in the open air, by a wide gap). Each room's content stands on a 5 x 5
lattice of the room (fractions 0.15 .. 0.85 of its width and height), so props, spawn
points and pickups never overlap. The output holds:
  - the map asset (ZudiduMapData "Map"): spawn points, exits, doors, bushes, rooms with
    their triggers and props, every destructible, the static colliders (walls with
    collider ids from 1000, static props with ids index + 1) and its navigation mesh;
  - the navigation mesh "MapNavMesh" (mesh name "Map"): the walkable area a body radius
    away from the walls, cut around every static prop; the area under static prop i is
    the region named "i", so the bots avoid it while the prop stands;
  - the exit, door and bush kinds (ExitData, DoorData, HideData).

Run from the project root: python3 tools/level/make_default_map.py
"""

import json
import os
import sys

WALL_HALF = 0.25      # half thickness of the walls
BODY_RADIUS = 0.5     # the actors' radius: the mesh keeps this far from solids
DOOR_HALF = 1.2       # half width of a doorway
WALL_ID_BASE = 1000   # collider ids of the walls (static props use 1 .. count)
QUARTER_TURN = 1.570796

LATTICE = [0.15, 0.325, 0.5, 0.675, 0.85]

# Static prop kinds: half extents, health, money multiplier.
STATIC_KINDS = {
    "Bunk": ((1.0, 0.45), 30, 1),
    "Table": ((1.0, 0.5), 25, 1),
    "Locker": ((0.5, 0.3), 20, 2),
    "Shelf": ((1.0, 0.3), 20, 1),
    "Stove": ((0.6, 0.6), 40, 2),
    "WashingMachine": ((0.5, 0.5), 35, 2),
    "Bed": ((0.9, 0.45), 25, 1),
    "Desk": ((0.9, 0.5), 30, 3),
    "Bench": ((1.0, 0.3), 20, 1),
    "Workbench": ((1.0, 0.5), 40, 2),
}

# Movable prop kinds: shape, health, mass, can stash (an actor hides in it), blast.
DYNAMIC_KINDS = {
    "Crate": ({"ShapeType": 2, "BoxExtents": [0.6, 0.6]}, 30, 3, True, None),
    "LaundryCart": ({"ShapeType": 2, "BoxExtents": [0.7, 0.5]}, 30, 2, True, None),
    "Dumpster": ({"ShapeType": 2, "BoxExtents": [1.0, 0.6]}, 60, 6, True, None),
    "Barrel": ({"ShapeType": 1, "CircleRadius": 0.45}, 15, 2, False, "BarrelBlast"),
    "TrashCan": ({"ShapeType": 1, "CircleRadius": 0.4}, 15, 1, False, None),
}

# Rooms: name, rectangle (x0, y0, x1, y1), open air, shiny ratio, and content by lattice
# cell (column, row): static props, movable props, bushes, inmate and cop spawn points,
# weapon points, loot box points.
CORNERS = [(0, 0), (4, 0), (0, 4), (4, 4)]
SIDES = [(0, 2), (4, 2)]
FOUR_PROPS = [(1, 1), (3, 1), (1, 3), (3, 3)]

ROOMS = [
    dict(name="Yard", rect=(0, 40, 40, 60), exterior=True, shiny=(0.3, 0.5),
         static=[("Bench", (1, 3)), ("Bench", (3, 3))], dynamic=[("Dumpster", (4, 2))],
         bushes=[(1, 1), (3, 1), (0, 4)], weapons=[(0, 2)], exit="YardExitData"),
    dict(name="Helipad", rect=(40, 40, 60, 60), exterior=True, shiny=(0.3, 0.5),
         dynamic=[("Crate", (0, 4)), ("Crate", (4, 0))], bushes=[(4, 4), (0, 0)], weapons=[(2, 0)],
         exit="HelipadExitData"),
    dict(name="Garage", rect=(60, 40, 80, 60), shiny=(0.2, 0.4),
         static=[("Workbench", c) for c in FOUR_PROPS], dynamic=[("Barrel", (2, 2))],
         cops=CORNERS + SIDES, weapons=[(2, 0)], lootboxes=[(2, 4)]),
    dict(name="CellBlockA", rect=(0, 20, 16, 40), shiny=(0.2, 0.4),
         static=[("Bunk", c) for c in FOUR_PROPS], dynamic=[("Crate", (2, 2))],
         inmates=CORNERS + SIDES, weapons=[(2, 0)]),
    dict(name="CellBlockB", rect=(16, 20, 32, 40), shiny=(0.2, 0.4),
         static=[("Bunk", c) for c in FOUR_PROPS], dynamic=[("TrashCan", (2, 2))],
         inmates=CORNERS + SIDES, weapons=[(2, 0)]),
    dict(name="Hall", rect=(32, 20, 48, 40), shiny=(0.2, 0.4),
         static=[("Bench", c) for c in FOUR_PROPS], dynamic=[("Crate", (2, 2))],
         inmates=CORNERS, weapons=[(2, 0)], lootboxes=[(2, 4)]),
    dict(name="Canteen", rect=(48, 20, 64, 40), shiny=(0.2, 0.4),
         static=[("Table", c) for c in FOUR_PROPS], dynamic=[("TrashCan", (2, 2))],
         inmates=CORNERS, weapons=[(2, 0)], lootboxes=[(2, 4)]),
    dict(name="Kitchen", rect=(64, 20, 80, 40), shiny=(0.2, 0.4),
         static=[("Stove", (1, 1)), ("Stove", (3, 1)), ("Shelf", (1, 3)), ("Shelf", (3, 3))],
         dynamic=[("Barrel", (2, 2))], inmates=CORNERS, weapons=[(2, 0)], lootboxes=[(2, 4)]),
    dict(name="Showers", rect=(0, 0, 20, 20), shiny=(0.2, 0.4),
         static=[("Locker", c) for c in FOUR_PROPS], dynamic=[("TrashCan", (2, 2))],
         inmates=CORNERS, weapons=[(2, 4)]),
    dict(name="Laundry", rect=(20, 0, 40, 20), shiny=(0.2, 0.4),
         static=[("WashingMachine", c) for c in FOUR_PROPS], dynamic=[("LaundryCart", (2, 2))],
         inmates=CORNERS, weapons=[(2, 4)], lootboxes=[(2, 0)]),
    dict(name="Infirmary", rect=(40, 0, 60, 20), shiny=(0.2, 0.4),
         static=[("Bed", c) for c in FOUR_PROPS], dynamic=[("Crate", (2, 2))],
         cops=CORNERS, weapons=[(2, 4)], lootboxes=[(2, 0)]),
    dict(name="WardenOffice", rect=(60, 0, 80, 20), shiny=(0.2, 0.4),
         static=[("Desk", (1, 1)), ("Desk", (3, 1)), ("Locker", (1, 3)), ("Locker", (3, 3))],
         dynamic=[("Barrel", (2, 2))], cops=CORNERS + SIDES, weapons=[(2, 4)]),
]

# Walls: (axis, fixed coordinate, from, to, openings); an opening is (centre, half width,
# door) - a door places a door there, otherwise the gap is left open.
WALLS = [
    ("h", 0, 0, 80, []),
    ("h", 60, 0, 80, []),
    ("v", 0, 0, 60, []),
    ("v", 80, 0, 60, []),
    ("h", 40, 0, 80, [(8, DOOR_HALF, True), (36, DOOR_HALF, True), (54, DOOR_HALF, True), (72, DOOR_HALF, True)]),
    ("h", 20, 0, 80, [(8, DOOR_HALF, True), (26, DOOR_HALF, True), (36, DOOR_HALF, True), (56, DOOR_HALF, True),
                      (72, DOOR_HALF, True)]),
    ("v", 40, 40, 60, [(50, 3.0, False)]),
    ("v", 60, 40, 60, [(50, DOOR_HALF, True)]),
    ("v", 16, 20, 40, [(30, DOOR_HALF, True)]),
    ("v", 32, 20, 40, [(30, DOOR_HALF, True)]),
    ("v", 48, 20, 40, [(30, DOOR_HALF, True)]),
    ("v", 64, 20, 40, [(30, DOOR_HALF, True)]),
    ("v", 20, 0, 20, [(10, DOOR_HALF, True)]),
    ("v", 40, 0, 20, [(10, DOOR_HALF, True)]),
    ("v", 60, 0, 20, [(10, DOOR_HALF, True)]),
]


def num(x):
    """A decimal for the asset file: at most 4 decimals, no trailing zeros."""
    value = round(x, 4)
    if value == int(value):
        return int(value)
    return float(f"{value:.4f}")


def vec(x, y):
    return [num(x), num(y)]


def transform(x, y, rotation=0.0):
    return {"Position": vec(x, y), "Rotation": num(rotation)}


def box(hx, hy):
    return {"ShapeType": 2, "BoxExtents": vec(hx, hy)}


def lattice(rect, cell):
    x0, y0, x1, y1 = rect
    return (x0 + LATTICE[cell[0]] * (x1 - x0), y0 + LATTICE[cell[1]] * (y1 - y0))


def build():
    colliders = []
    doors = []
    passages = []  # walkable rectangles through the openings
    wall_id = WALL_ID_BASE
    for axis, fixed, start, end, openings in WALLS:
        cuts = sorted(openings)
        pieces = []
        cursor = start
        for centre, half, _ in cuts:
            pieces.append((cursor, centre - half))
            cursor = centre + half
        pieces.append((cursor, end))
        for a, b in pieces:
            # Walls overlap at the corners by their half thickness.
            a -= WALL_HALF
            b += WALL_HALF
            mid, half = (a + b) / 2, (b - a) / 2
            shape = box(half, WALL_HALF) if axis == "h" else box(WALL_HALF, half)
            position = (mid, fixed) if axis == "h" else (fixed, mid)
            colliders.append({"Shape": shape, "Transform": transform(*position), "Layer": "Walls", "Id": wall_id})
            wall_id += 1
        for centre, half, is_door in cuts:
            inset = WALL_HALF + BODY_RADIUS
            lo, hi = centre - half + BODY_RADIUS, centre + half - BODY_RADIUS
            if axis == "h":
                passages.append((lo, fixed - inset, hi, fixed + inset))
            else:
                passages.append((fixed - inset, lo, fixed + inset, hi))
            if is_door:
                position = (centre, fixed) if axis == "h" else (fixed, centre)
                doors.append({"transform": transform(*position, 0 if axis == "h" else QUARTER_TURN), "dataGUID": "Door"})

    rooms = []
    static_props = []
    dynamic_props = []
    inmates, cops, weapons, lootboxes, exits, hides = [], [], [], [], [], []
    areas = []
    for room_index, room in enumerate(ROOMS):
        rect = room["rect"]
        x0, y0, x1, y1 = rect
        room_static = []
        room_dynamic = []
        holes = []
        for kind, cell in room.get("static", []):
            (hx, hy), hp, money = STATIC_KINDS[kind]
            x, y = lattice(rect, cell)
            index = len(static_props)
            record = {"type": 0, "baseHP": hp, "index": index, "regionIndex": index, "roomIndex": room_index,
                      "moneyValue": money, "position": vec(x, y), "prefabName": kind, "shapeConfig": box(hx, hy)}
            static_props.append(record)
            room_static.append(record)
            colliders.append({"Shape": box(hx, hy), "Transform": transform(x, y), "Layer": "Obstacles", "Id": index + 1})
            holes.append((x - hx - BODY_RADIUS, y - hy - BODY_RADIUS, x + hx + BODY_RADIUS, y + hy + BODY_RADIUS, index))
        for kind, cell in room.get("dynamic", []):
            shape, hp, mass, stash, blast = DYNAMIC_KINDS[kind]
            x, y = lattice(rect, cell)
            record = {"type": 1, "canStash": stash, "baseHP": hp, "index": len(dynamic_props), "roomIndex": room_index,
                      "moneyValue": 1, "position": vec(x, y), "prefabName": kind, "shapeConfig": shape,
                      "physicsMaterial": "DefaultPhysicsMaterial", "mass": mass, "drag": 2}
            if blast:
                record["damagingData"] = blast
            dynamic_props.append(record)
            room_dynamic.append(record)
        for cell in room.get("bushes", []):
            hides.append({"transform": transform(*lattice(rect, cell)), "dataGUID": "Bush"})
        inmates += [transform(*lattice(rect, c)) for c in room.get("inmates", [])]
        cops += [transform(*lattice(rect, c)) for c in room.get("cops", [])]
        weapons += [transform(*lattice(rect, c)) for c in room.get("weapons", [])]
        lootboxes += [transform(*lattice(rect, c)) for c in room.get("lootboxes", [])]
        if "exit" in room:
            exits.append({"transform": transform((x0 + x1) / 2, (y0 + y1) / 2), "dataGUID": room["exit"]})
        shiny = vec(*room["shiny"])
        rooms.append({
            "editorData": {"roomName": room["name"], "shinyRatio": shiny, "isExterior": room.get("exterior", False)},
            "roomName": room["name"],
            "triggers": [{"position": transform((x0 + x1) / 2, (y0 + y1) / 2),
                          "shapeConfig": box((x1 - x0) / 2 - WALL_HALF, (y1 - y0) / 2 - WALL_HALF)}],
            "staticDestructibles": room_static,
            "dynamicDestructibles": room_dynamic,
            "shinyRatio": shiny,
        })
        inset = WALL_HALF + BODY_RADIUS
        areas += cut_room((x0 + inset, y0 + inset, x1 - inset, y1 - inset), holes)

    for x0, y0, x1, y1 in passages:
        areas.append({"Points": [vec(x0, y0), vec(x1, y0), vec(x1, y1), vec(x0, y1)]})

    assert len(inmates) == 32, len(inmates)
    assert len(cops) == 16, len(cops)
    assert len(static_props) <= 64, "one mesh region per static prop, at most 64"

    exit_kinds = []
    for room_index, room in enumerate(ROOMS):
        if "exit" in room:
            exit_kinds.append({"$class": "ExitData", "$path": room["exit"], "shapeConfig": {"ShapeType": 1, "CircleRadius": 3},
                               "timeToUnlockExit": 5, "timetoExitAfterFirstOne": 2, "roomId": room_index,
                               "moneyNeeded": 60, "maxExitPlaces": 8})
    assets = exit_kinds + [
        {"$class": "DoorData", "$path": "Door", "shapeConfig": box(DOOR_HALF, 0.75), "shapeConfigBullet": box(DOOR_HALF, WALL_HALF)},
        {"$class": "HideData", "$path": "Bush", "shapeConfig": box(1.5, 1.0)},
        {"$class": "NavMesh", "$path": "MapNavMesh", "Name": "Map", "Regions": [str(i) for i in range(len(static_props))],
         "Areas": areas, "CellSize": 4},
        {
            "$class": "ZudiduMapData",
            "$path": "Map",
            "inmatesSpawnPointsData": {"positions": inmates},
            "copsSpawnPointsData": {"positions": cops},
            "pickupsSpawnPointsData": {"positions": weapons},
            "lootboxesSpawnPointsData": {"positions": lootboxes},
            "exitMapDatas": exits,
            "doorMapDatas": doors,
            "hideMapDatas": hides,
            "roomsData": rooms,
            "staticDestructiblesData": static_props,
            "dynamicDestructiblesData": dynamic_props,
            "maxStaticDestructibles": len(static_props),
            "maxDynamicDestructibles": len(dynamic_props),
            "destructibleEpicRate": 10,
            "tokenPerGame": 2,
            "staticColliders": colliders,
            "navMeshes": ["MapNavMesh"],
        },
    ]
    return assets


def cut_room(rect, holes):
    """The room's walkable rectangle as rectangles: cut into bands at every hole's edges,
    each band into free stretches and the holes (in the hole's region)."""
    x0, y0, x1, y1 = rect
    ys = sorted({y0, y1} | {h[1] for h in holes} | {h[3] for h in holes})
    result = []
    for ya, yb in zip(ys, ys[1:]):
        inside = sorted(h for h in holes if h[1] <= ya and h[3] >= yb)
        cursor = x0
        for hx0, _, hx1, _, region in inside:
            if hx0 > cursor:
                result.append(rect_area(cursor, ya, hx0, yb))
            result.append(rect_area(hx0, ya, hx1, yb, region))
            cursor = hx1
        if cursor < x1:
            result.append(rect_area(cursor, ya, x1, yb))
    return result


def rect_area(x0, y0, x1, y1, region=None):
    area = {"Points": [vec(x0, y0), vec(x1, y0), vec(x1, y1), vec(x0, y1)]}
    if region is not None:
        area["Region"] = str(region)
    return area


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    target = os.path.join(root, "data", "map.json")
    with open(target, "w", encoding="utf-8") as out:
        json.dump(build(), out, indent=1)
        out.write("\n")
    print(f"wrote {os.path.relpath(target, root)}", file=sys.stderr)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the case files of content/cases/ from the case tables and a few story shapes.

Every case follows the same road: a clue first, then the weapon or the body's outline,
then an evidence, then (where the evidence was scanned or brushed) the culprit's mugshot
rebuilt from it, and the culprit identified last. The culprit is the one of the case's
row in src/data/CaseTableRows.cpp: the mugshot rebuilds that face, and the identification's
right answer is that face. Pictures, places and right answers are drawn per case from a
random generator seeded with the case's name, so a run writes the same files again.

    tools/casegen/make_cases.py            # rewrites content/cases/*.json
"""
import json
import os
import random
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CASES = os.path.join(ROOT, "content", "cases")
TABLES = os.path.join(ROOT, "src", "data", "CaseTableRows.cpp")

# The faces stood in the line-up (the line-up panel's own suspects, left to right).
LINE_UP = ["vilain-12", "vilain-4", "vilain-21", "vilain-33"]
BACKGROUNDS = ["bg/office", "bg/room", "bg/street", "bg/park", "bg/crime_floor", "bg/lab"]
CLUES = ["clues/blood_drop", "clues/bullet", "clues/button", "clues/cigarette", "clues/coffee_cup",
         "clues/feather", "clues/footprint", "clues/glove", "clues/hair_strand", "clues/letter",
         "clues/lipstick", "clues/receipt", "clues/ring", "clues/shell_casing", "clues/ticket",
         "clues/tooth", "clues/torn_fabric", "clues/watch"]
PROPS = ["props/evidence_bag", "props/magnifier", "props/notebook", "props/flashlight", "props/police_badge"]
WEAPONS = ["ak_47", "anchor", "baseball", "book", "branch", "chainsaw", "chair_leg", "chandelier",
           "circular_saw", "cleaver", "crossbow", "crowbar", "fireman_axe", "fishing_rod", "gas_hose",
           "glass_shard", "guitar", "hacksaw", "hammer", "keys", "knife", "magnetic_card", "match",
           "milk_bottle", "pen", "penknife", "pitchfork", "poison", "revolver", "saw", "scalpel",
           "shotgun", "smartphone", "spoon", "stethoscope", "swordfish", "tnt", "trumpet",
           "viking_axe", "wood_hammer"]
# The weapon a title calls for, by a word of it; other cases draw one.
TITLE_WEAPONS = {
    "Bank": "crowbar", "Necklace": "penknife", "Chef": "poison", "Museum": "hacksaw",
    "Pickpocket": "penknife", "Painting": "knife", "Lighthouse": "anchor", "Casino": "magnetic_card",
    "Bakery": "match", "Zoo": "pitchfork", "Blackmail": "pen", "Violinist": "guitar",
    "Smuggler": "anchor", "Safe": "tnt", "Circus": "saw", "Burglar": "crowbar", "Arson": "match",
    "Parrot": "keys", "Ferris": "wood_hammer", "Coins": "hammer", "Trophy": "chair_leg",
    "Vineyard": "milk_bottle", "Rooftop": "chair_leg", "Opera": "chandelier", "Letter": "pen",
    "Gnome": "branch", "Taxi": "keys", "Diamond": "glass_shard", "Flower": "match",
    "Frozen": "fishing_rod", "Hacked": "magnetic_card", "Bride": "knife", "Jewellery": "hammer",
    "Cinema": "smartphone", "Doctor": "scalpel", "Recipe": "spoon", "Clock": "hammer",
    "Ski": "viking_axe", "Prison": "spoon", "Farmer": "pitchfork", "Statue": "crowbar",
    "Subway": "baseball", "Mansion": "chandelier", "Fishing": "fishing_rod", "Dentist": "scalpel",
    "Robot": "circular_saw", "Carnival": "knife", "Radio": "smartphone", "Heir": "poison",
    "Motel": "revolver", "Velvet": "knife", "Clockmaker": "hammer", "Widow": "poison",
    "Tailor": "scalpel", "Porcelain": "glass_shard", "Marsh": "gas_hose", "Cobra": "poison",
    "Crane": "penknife", "Baron": "anchor", "Chemist": "poison", "Pianist": "trumpet",
    "Spider": "glass_shard", "Storm": "anchor", "Jackal": "revolver", "Jewels": "crowbar",
    "Yacht": "anchor", "Vault": "tnt", "Film": "revolver", "Train": "shotgun", "Tiger": "crossbow",
    "Laboratory": "scalpel", "Underground": "revolver", "Ghost": "anchor", "Spy": "penknife",
    "Treasure": "swordfish", "Masquerade": "knife",
}
MOST_OTHER_PARTS = 4
# The kinds of step beyond the first ones that the game can play; a story shape that wants
# one the game lacks takes the nearest kind it has.
LATER_KINDS = {"Puzzle", "Rotate", "AnalyseDNA", "LieDetector"}


def read_tables():
    """(case name, title, culprit picture) of every row, in the tables' order."""
    text = open(TABLES, encoding="utf-8").read()
    tables = re.findall(r"::(\w+)Rows\(\) \{(.*?)\n\}", text, re.S)
    prefixes = {"NewLevel": "NewLevel", "FamousLevel": "FamousLevel", "VIPLevel": "SubcriptionLevel",
                "SecretLevel": "SecretLevel"}
    cases = []
    for table, body in tables:
        rows = re.findall(r'"([^"]*)"', body)
        for i, row in enumerate(rows):
            fields = row.split(";")
            number = i if table != "NewLevel" or i < 45 else i + 5
            cases.append((prefixes[table] + str(number), fields[1], fields[2]))
    return cases


def face_index(picture):
    """The culprit picture's place in the faces' catalogue (no 7, 30 to 48 unused)."""
    n = int(picture.split("-")[1])
    if n <= 6:
        return n - 1
    if n <= 29:
        return n - 2
    if n == 49:
        return 44
    return n - 22


def point(x, y):
    return [round(x, 2), round(y, 2)]


class Story:
    """The steps of one case, drawn from its own seeded generator."""

    def __init__(self, name, title, culprit, landed):
        self.rand = random.Random(name)
        self.name = name
        self.title = title
        self.culprit = culprit
        self.landed = landed
        self.weapon = next((w for word, w in TITLE_WEAPONS.items() if word in title.split()), None)
        if not self.weapon:
            self.weapon = self.rand.choice(WEAPONS)
        self.clues = self.rand.sample(CLUES, 3)
        self.photos = []  # render textures the photo step filled
        others = [f"vilain-{n}" for n in list(range(1, 7)) + list(range(8, 30)) + list(range(50, 66))]
        self.others = [o for o in others if o != culprit]

    def places(self, count, xs=(-1.5, -0.5, 0.5, 1.5), ys=(2.0, 0.8, -0.4, -1.6, -2.6)):
        """Places apart from one another: each in its own cell of the grid, no two side by side."""
        cells = [(x, y) for x in xs for y in ys]
        self.rand.shuffle(cells)
        chosen = []
        for cell in cells:
            if all(abs(cell[0] - c[0]) > 1.1 or abs(cell[1] - c[1]) > 1.3 for c in chosen):
                chosen.append(cell)
            if len(chosen) == count:
                break
        return [point(x + self.rand.uniform(-0.15, 0.15), y + self.rand.uniform(-0.15, 0.15)) for x, y in chosen]

    # Clue steps (index 0).
    def photo(self):
        count = self.rand.choice([2, 3])
        textures = self.rand.sample(range(4), count)
        self.photos = textures
        places = self.places(count)
        return {"kind": "Photo", "background": self.rand.choice(BACKGROUNDS),
                "evidences": [{"picture": c, "position": p, "renderTextureIndex": t}
                              for c, p, t in zip(self.clues, places, textures)]}

    def collect(self):
        count = self.rand.choice([2, 3])
        places = self.places(count + 2)
        decoys = self.rand.sample([c for c in CLUES if c not in self.clues], 2)
        return {"kind": "Collect", "background": self.rand.choice(["bg/street", "bg/park", "bg/room", "bg/office"]),
                "clues": [{"picture": c, "position": p} for c, p in zip(self.clues[:count], places)],
                "decoys": [{"picture": d, "position": p} for d, p in zip(decoys, places[count:])]}

    def witness(self):
        partner = self.rand.random() < 0.3
        person = f"people/partner-{self.rand.randint(1, 2)}" if partner else f"people/witness-{self.rand.randint(1, 6)}"
        clues = []
        for clue in self.clues[:self.rand.choice([2, 3])]:
            parts = [] if self.rand.random() < 0.5 else [self.rand.random() < 0.7 for _ in range(5)]
            if parts and not any(parts):
                parts[0] = True
            clues.append({"picture": clue, "partsActive": parts})
        return {"kind": "Witness", "type": "Partner" if partner else "Witness", "witness": person, "clues": clues}

    def puzzle(self):
        if "Puzzle" not in self.landed:
            return self.collect()
        return {"kind": "Puzzle", "document": self.rand.choice(["letter", "photo"])}

    def rotate(self, trace_kind=None):
        if "Rotate" not in self.landed:
            return self.reveal_brush(trace_kind)
        kind = trace_kind or self.rand.choice(["Fingerprint", "DNA"])
        trace = self.fingerprint() if kind == "Fingerprint" else self.dna()
        return {"kind": "Rotate", "evidenceType": kind, "trace": trace,
                "startRotation": [round(self.rand.uniform(-25, 25)), self.rand.choice([120, 150, 180, 210]), 0]}

    # Weapon or body steps (index 1).
    def find(self):
        weapons = [self.weapon] + self.rand.sample([w for w in WEAPONS if w != self.weapon], 2)
        self.rand.shuffle(weapons)
        return {"kind": "Find", "background": "bg/lab", "weapons": weapons, "trueIndex": weapons.index(self.weapon),
                "evidenceTextureIndex": self.rand.choice(self.photos) if self.photos else 0}

    def scan_weapon(self):
        return self.scan("Weapon", self.weapon)

    def draw_body(self):
        step = {"kind": "DrawBody", "floor": self.rand.choice(["bg/crime_floor", "bg/street", "bg/park"])}
        if self.rand.random() < 0.6:
            step["weapon"] = self.weapon
            step["weaponPosition"] = point(self.rand.choice([-1.6, 1.6]), self.rand.uniform(-2.0, 2.0))
        return step

    def weapon_mugshot(self):
        return {"kind": "Mugshot", "type": "Weapon", "targetIndex": WEAPONS_ALL.index(self.weapon),
                "otherPartCount": self.rand.randint(2, MOST_OTHER_PARTS)}

    # Evidence steps (index 2).
    def fingerprint(self):
        return f"fingerprint_0{self.rand.randint(0, 9)}"

    def dna(self):
        return f"adn-{self.rand.randint(1, 10)}"

    def scan(self, scan_type=None, evidence=None):
        scan_type = scan_type or self.rand.choice(["Fingerprint", "DNA"])
        if evidence is None:
            evidence = self.fingerprint() if scan_type == "Fingerprint" else self.dna()
        spots = self.places(3, xs=(-1.3, 0.0, 1.3), ys=(1.8, 0.4, -1.0, -2.2))
        props = self.rand.sample(PROPS + self.clues, 2)
        scene = self.rand.choice(["bg/street", "bg/room", "bg/office", "bg/park"])
        return {"kind": "Scan", "scanType": scan_type, "scene": scene, "evidence": evidence,
                "evidencePosition": spots[0],
                "props": [{"picture": p, "position": s} for p, s in zip(props, spots[1:])]}

    def reveal_brush(self, brush_type=None):
        brush_type = brush_type or self.rand.choice(["Fingerprint", "DNA"])
        count = 1 if self.rand.random() < 0.7 else 2
        places = self.places(count, xs=(-0.7, 0.7), ys=(1.2, 0.0, -1.2))
        traces = [{"picture": self.fingerprint() if brush_type == "Fingerprint" else self.dna(), "position": p}
                  for p in places]
        return {"kind": "RevealBrush", "brushType": brush_type,
                "surface": "bg/fingerprint_card" if brush_type == "Fingerprint" else "bg/room", "traces": traces}

    def analyse_dna(self):
        if "AnalyseDNA" not in self.landed:
            return self.scan("DNA")
        first = self.rand.uniform(0.2, 0.35)
        second = first + self.rand.uniform(0.2, 0.3)
        third = second + self.rand.uniform(0.15, 0.9 - second)
        return {"kind": "AnalyseDNA", "recipe": [round(first, 2), round(second, 2), round(third, 2)],
                "dnaPicture": self.dna(), "facePicture": self.culprit, "fullLine": self.rand.random() < 0.5}

    # The culprit's face (index 3).
    def mugshot(self):
        step = {"kind": "Mugshot", "type": "Face", "targetIndex": face_index(self.culprit),
                "otherPartCount": self.rand.randint(2, MOST_OTHER_PARTS)}
        if self.rand.random() < 0.3:
            step["finalFace"] = True
        return step

    # Identification (last).
    def pair(self):
        left = self.rand.random() < 0.5
        other = self.rand.choice(self.others)
        return {"leftSuspect": self.culprit if left else other, "rightSuspect": other if left else self.culprit,
                "isLeftSuspect": left}

    def scan_suspect(self):
        return dict({"kind": "ScanSuspect", "weapon": self.weapon}, **self.pair())

    def lie_detector(self):
        if "LieDetector" not in self.landed:
            return self.scan_suspect()
        return dict({"kind": "LieDetector"}, **self.pair())

    def choice(self):
        prints = self.rand.sample([f"fingerprint_0{n}" for n in range(10)], 4)
        return {"kind": "Choice", "realData": prints[0], "realSuspect": self.culprit, "fakeData": prints[1:],
                "fakeSuspects": self.rand.sample(self.others, 3)}

    def line_up(self):
        return {"kind": "LineUp", "clues": self.clues, "trueIndex": LINE_UP.index(self.culprit)}


# The shapes of the stories, as the names of Story's step makers, in play order. A scanned
# or brushed evidence at index 2 is followed by the mugshot, where the clue becomes the
# suspect; the four-step shapes end on that mugshot.
SHAPES = [
    ["photo", "find", "scan", "mugshot", "scan_suspect"],
    ["collect", "draw_body", "reveal_brush", "mugshot", "choice"],
    ["witness", "scan_weapon", "reveal_brush", "mugshot", "lie_detector"],
    ["puzzle", "draw_body", "analyse_dna", "witness", "choice"],
    ["photo", "find", "reveal_brush", "mugshot"],
    ["rotate", "weapon_mugshot", "scan", "mugshot", "lie_detector"],
    ["collect", "scan_weapon", "analyse_dna", "mugshot", "scan_suspect"],
    ["puzzle", "find_after_photo", "scan", "mugshot"],
    ["witness", "draw_body", "rotate", "mugshot", "choice"],
    ["photo", "weapon_mugshot", "reveal_brush", "mugshot", "lie_detector"],
]
# A case whose culprit stands in the line-up ends there.
LINE_UP_SHAPES = [
    ["photo", "find", "scan", "mugshot", "line_up"],
    ["collect", "draw_body", "analyse_dna", "witness", "line_up"],
    ["rotate", "scan_weapon", "reveal_brush", "mugshot", "line_up"],
]

WEAPONS_ALL = []


def read_weapon_catalogue():
    text = open(os.path.join(ROOT, "src", "app", "WeaponSpriteNames.cpp"), encoding="utf-8").read()
    body = text[text.index("{") + 1:text.index("};")]
    return re.findall(r'"([^"]+)"', body)


def steps_of(story, shape):
    steps = []
    for maker in shape:
        if maker == "find_after_photo":
            # A find step needs the photographs of a photo step: a puzzle story has none, so
            # it scans for the weapon instead.
            steps.append(story.scan_weapon())
        else:
            steps.append(getattr(story, maker)())
    return steps


def format_value(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def format_case(steps):
    lines = ["{", '  "steps": [']
    for i, step in enumerate(steps):
        lines.append("    {")
        items = list(step.items())
        for j, (key, value) in enumerate(items):
            if isinstance(value, list) and value and isinstance(value[0], dict):
                lines.append(f'      "{key}": [')
                for k, element in enumerate(value):
                    lines.append("        " + format_value(element) + ("," if k + 1 < len(value) else ""))
                lines.append("      ]" + ("," if j + 1 < len(items) else ""))
            else:
                lines.append(f'      "{key}": {format_value(value)}' + ("," if j + 1 < len(items) else ""))
        lines.append("    }" + ("," if i + 1 < len(steps) else ""))
    lines += ["  ]", "}", ""]
    return "\n".join(lines)


def main():
    landed = LATER_KINDS
    WEAPONS_ALL.extend(read_weapon_catalogue())
    os.makedirs(CASES, exist_ok=True)
    shape_turn = 0
    line_up_turn = 0
    for name, title, culprit in read_tables():
        story = Story(name, title, culprit, landed)
        if culprit in LINE_UP:
            shape = LINE_UP_SHAPES[line_up_turn % len(LINE_UP_SHAPES)]
            line_up_turn += 1
        else:
            shape = SHAPES[shape_turn % len(SHAPES)]
            shape_turn += 1
        with open(os.path.join(CASES, name + ".json"), "w", encoding="utf-8") as out:
            out.write(format_case(steps_of(story, shape)))


if __name__ == "__main__":
    main()

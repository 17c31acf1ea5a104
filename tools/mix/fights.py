#!/usr/bin/env python3
"""Writes the driver scripts of the fights that the mix is measured in.

The western truck with the tommygun meets two creatures every 2.5 s for 25 s, shoots them, collects their drops and
changes lanes: once on a dry desert road and once on a rainy one.
"""
import pathlib

FIGHTS = {
    "fight-dry": {"zone": "D", "scene": "desert", "city": None, "armoured": False, "creatures": ["zombie", "pig", "mutatedhuman", "chicken"]},
    "fight-rain": {"zone": "I", "scene": "rain", "city": 14, "armoured": True, "creatures": ["modcat", "cow", "chicken", "pig"]},
}
ROUNDS = 10
LANES = [(3, 6), (5, 8), (2, 7)]


def script(fight):
    # The zone's own bears and monsters would end a fight on the rainy road early, were the truck not armoured.
    truck = "truck western tommygun" + (" insaneshield panel-heavy" if fight["armoured"] else "")
    lines = [f"# A busy fight in zone {fight['zone']}, written by tools/mix/fights.py.", truck]
    if fight["city"]:
        lines.append(f"city {fight['city']}")
    lines += [f'scene action_scene {{"gas":2,"zone":"{fight["zone"]}","scene":"{fight["scene"]}"}}',
              "wait 2000"]
    creatures = fight["creatures"]
    for round in range(ROUNDS):
        first, second = LANES[round % len(LANES)]
        lines += [f"spawn {creatures[(2 * round) % len(creatures)]} {first} 1100",
                  f"spawn {creatures[(2 * round + 1) % len(creatures)]} {second} 1100",
                  "fight 1000",
                  "if name drop then click name drop",
                  f"key {'up' if round % 2 == 0 else 'down'}",
                  "fight 900",
                  "if name drop then click name drop",
                  "wait 450"]
    lines += ["wait 1000", "state"]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    here = pathlib.Path(__file__).parent
    for name, fight in FIGHTS.items():
        (here / f"{name}.drive").write_text(script(fight))

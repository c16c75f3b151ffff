"""The eighteen guns of the gun selection, by list index: the tag their player carries (which
the target levels read to tell the gun), the name shown, the price in coins and the ray weapon
in hand (one of tools/course/shooter_weapons.py's).

Prices rise along the list. Gun 0 is free and owned from the start; gun 1 costs less than
level 1 pays (three skulls: 3 x 100 + 300 + 3 x 10 = 630), so it is the first purchase.
"""

GUNS = [
    # The plain guns, "Player" ... "Player10".
    ("Player", "Scout", 0, "Pistol"),
    ("Player2", "Warden", 500, "Pistol"),
    ("Player3", "Hornet", 900, "Pistol"),
    ("Player4", "Bulldog", 1400, "Shotgun"),
    ("Player5", "Marauder", 2000, "Shotgun"),
    ("Player6", "Falcon", 2700, "Rifle"),
    ("Player7", "Raptor", 3500, "Rifle"),
    ("Player8", "Tempest", 4400, "Rifle"),
    ("Player9", "Vanguard", 5400, "Rifle"),
    ("Player10", "Reaper", 6500, "Rifle"),
    # The sniper guns share one tag.
    ("Snipers", "Longshot", 8000, "Rifle"),
    ("Snipers", "Eagle Eye", 9500, "Rifle"),
    ("Snipers", "Farsight", 11000, "Rifle"),
    ("Snipers", "Nightowl", 12500, "Rifle"),
    # The special guns, also on the special tab.
    ("SpecialPlayer", "Storm", 15000, "Rifle"),
    ("SpecialPlayer2", "Inferno", 18000, "Rifle"),
    ("SpecialPlayer3", "Phantom", 21000, "Rifle"),
    ("SpecialPlayer4", "Titan", 25000, "Rifle"),
]

FIRST_SPECIAL = 14


def template_name(index):
    return f"guns/Gun{index}"


def templates():
    return [template_name(i) for i in range(len(GUNS))]


def names():
    return [name for _, name, _, _ in GUNS]


def prices():
    return [price for _, _, price, _ in GUNS]

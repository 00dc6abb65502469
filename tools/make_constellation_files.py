#!/usr/bin/env python3
"""Writes the three constellation files of data/program/ from the Yale Bright Star Catalogue.

Star positions (J2000) come from the text file stars/BSC of Debian's `xplanet` package
(Bright Star Catalogue, 5th revised edition, public domain): declination in degrees, right
ascension in hours, magnitude, then the designation in quotes, Flamsteed number (columns
1-3), Bayer letter (4-6), its index (7) and the constellation (8-10).

The stick figures below are our own: each is a list of paths from star to star, a star named
by its Bayer letter ("Alp", "Gam2"), its Flamsteed number ("41") or, for a star of another
constellation, either followed by that constellation ("Bet Tau").

Usage: make_constellation_files.py [BSC file] [output folder]
"""
import math
import os
import sys

DEFAULT_BSC = "/usr/share/xplanet/stars/BSC"
DEFAULT_OUT = os.path.join(os.path.dirname(__file__), "..", "data", "program")

# The linear precession the display applies drifts near the poles; keep the figures away.
MAX_ABS_DECLINATION = 65.0

# (abbreviation, label name, Hebrew label name, paths). The twelve zodiac figures come first,
# spelt as the program's zodiac name tables; "_" stands for a blank in the files.
FIGURES = [
    ("AQR", "Aquarius", "D'li", ["Eps-Bet-Alp-Gam-Zet2-Eta", "Alp-The-Lam-Phi-Psi1",
                                 "Lam-Tau2-Del"]),
    ("ARI", "Aries", "T'leh", ["41-Alp-Bet-Gam2"]),
    ("CNC", "Cancer", "Sarton", ["Iot-Del-Bet", "Del-Alp"]),
    ("CAP", "Capricornus", "G'di", ["Alp2-Bet-Psi-Ome-Zet-Del-Gam-Iot-The-Bet"]),
    ("GEM", "Gemini", "Teomim", ["Alp-Tau-Eps-Mu-Eta", "Tau-The", "Eps-Nu",
                                "Bet-Ups-Del-Zet-Gam", "Del-Lam-Xi", "Tau-Iot-Ups"]),
    ("LEO", "Leo", "Ari", ["Alp-Eta-Gam1-Zet-Mu-Eps", "Gam1-Del-Bet-The-Alp", "Del-The"]),
    ("LIB", "Libra", "Moznayim", ["Sig-Alp2-Bet-Gam-Ups-Tau", "Alp2-Gam"]),
    ("PSC", "Pisces", "Dagim", ["Gam-The-Iot-Lam-Kap-Gam", "Iot-Ome-Del-Eps-Zet-Mu-Nu-Alp",
                               "Alp-Omi-Eta-Phi-Tau-Ups-Phi"]),
    ("SGR", "Sagittarius", "Keshet", ["Gam2-Del-Eps-Gam2", "Del-Lam-Phi-Del",
                                      "Eps-Zet-Phi-Sig-Tau-Zet", "Lam-Mu"]),
    ("SCO", "Scorpius", "Achrab", ["Nu-Bet1-Del-Pi-Rho", "Del-Sig-Alp-Tau-Eps-Mu1-Zet2-Eta"
                                   "-The-Iot1-Kap-Lam-Ups"]),
    ("TAU", "Taurus", "Shor", ["Bet-Tau-Eps-Del1-Gam", "Zet-Alp-The2-Gam", "Gam-Lam-Omi"]),
    ("VIR", "Virgo", "Betulah", ["Bet-Eta-Gam-Del-Eps", "Gam-The-Alp-Zet-Del",
                                 "Alp-Iot-Mu", "Zet-Tau-109"]),
    ("AND", "Andromeda", "Andromeda", ["Alp-Del-Bet-Gam1"]),
    ("AQL", "Aquila", "Aquila", ["Gam-Alp-Bet", "Alp-Del-Lam", "Del-Zet", "Bet-Eta-The"]),
    ("AUR", "Auriga", "Auriga", ["Alp-Bet-The-Bet Tau-Iot-Alp", "Alp-Eps"]),
    ("BOO", "Bootes", "Bootes", ["Alp-Eps-Del-Bet-Gam-Rho-Alp", "Alp-Eta", "Alp-Zet"]),
    ("CMA", "Canis_Major", "Canis_Major", ["Bet-Alp-Del-Eps", "Del-Eta"]),
    ("CMI", "Canis_Minor", "Canis_Minor", ["Alp-Bet"]),
    ("CAS", "Cassiopeia", "Cassiopeia", ["Bet-Alp-Gam-Del-Eps"]),
    ("CRV", "Corvus", "Corvus", ["Alp-Eps-Gam-Del-Bet-Eps"]),
    ("CYG", "Cygnus", "Cygnus", ["Alp-Gam-Eta-Bet1", "Del-Gam-Eps"]),
    ("LYR", "Lyra", "Lyra", ["Alp-Zet1-Bet-Gam-Del2-Zet1"]),
    ("OPH", "Ophiuchus", "Ophiuchus", ["Alp-Kap-Del-Eps-Zet-Eta-Bet-Alp"]),
    ("ORI", "Orion", "Orion", ["Lam-Alp-Gam-Lam", "Alp-Zet-Eps-Del-Gam", "Zet-Kap", "Del-Bet"]),
    ("PEG", "Pegasus", "Pegasus", ["Alp-Bet-Alp And-Gam-Alp", "Alp-Zet-The-Eps", "Bet-Eta"]),
    ("PER", "Perseus", "Perseus", ["Gam-Alp-Del-Eps-Zet", "Alp-Kap-Bet-Rho"]),
    ("UMA", "Ursa_Major", "Ursa_Major", ["Eta-Zet-Eps-Del-Alp-Bet-Gam-Del"]),
]


def read_catalogue(path):
    """Stars by constellation (catalogue spelling, e.g. "Ari"): (flamsteed, bayer, index,
    magnitude, HR number, RA hours, Dec degrees)."""
    stars = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            head, name, tail = line.split('"')
            dec, ra, mag = (float(v) for v in head.split())
            hr = int(tail.split()[0])
            flamsteed, bayer = name[0:3].strip(), name[3:6].strip()
            index, constellation = name[6].strip(), name[7:10]
            stars.setdefault(constellation.upper(), []).append(
                (flamsteed, bayer, index, mag, hr, ra, dec))
    return stars


def find_star(stars, reference, abbreviation):
    """(RA hours, Dec degrees) of the star a figure names; the brightest of equal names."""
    parts = reference.split()
    constellation = parts[1].upper() if len(parts) > 1 else abbreviation
    key = parts[0]
    if key.isdigit():
        matches = [s for s in stars[constellation] if s[0] == key]
    else:
        bayer, index = key.rstrip("0123456789"), key[len(key.rstrip("0123456789")):]
        matches = [s for s in stars[constellation] if s[1] == bayer and s[2] == index]
    if not matches:
        sys.exit(f"{abbreviation}: no star {reference} in the catalogue")
    star = min(matches, key=lambda s: (s[3], s[4]))
    if abs(star[6]) > MAX_ABS_DECLINATION:
        sys.exit(f"{abbreviation}: {reference} lies too near a pole")
    return star[5], star[6]


def label_position(points):
    """The direction of the mean of the figure's stars (safe across 0 hours)."""
    x = y = z = 0.0
    for ra, dec in points:
        a, d = math.radians(ra * 15), math.radians(dec)
        x += math.cos(d) * math.cos(a)
        y += math.cos(d) * math.sin(a)
        z += math.sin(d)
    ra = math.degrees(math.atan2(y, x)) / 15 % 24
    dec = math.degrees(math.atan2(z, math.hypot(x, y)))
    return ra, dec


def coded(ra, dec):
    """Right ascension in thousandths of an hour and declination in hundredths of a degree."""
    return f"{round(ra * 1000)},{round(dec * 100)}"


def write(path, header, records):
    with open(path, "w", encoding="ascii", newline="\r\n") as f:
        f.write("\n".join(header + records) + "\n")


def main():
    bsc = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_BSC
    out = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT
    stars = read_catalogue(bsc)
    source = "Star positions J2000 from the Yale Bright Star Catalogue 5th revised edition"
    made = "Made by tools/make_constellation_files.py; figures drawn star to star by us"
    units = "Right ascension in 0.001 hour and declination in 0.01 degree; _ stands for a blank"
    names, hebrew, lines = [], [], []
    for abbreviation, name, hebrew_name, paths in FIGURES:
        points, segments = [], []
        for path in paths:
            ends = [find_star(stars, ref, abbreviation) for ref in path.split("-")]
            for a, b in zip(ends, ends[1:]):
                if (a, b) not in segments and (b, a) not in segments:
                    segments.append((a, b))
            points += [p for p in ends if p not in points]
        label = coded(*label_position(points))
        names.append(f"{label},{name}")
        hebrew.append(f"{label},{hebrew_name}")
        lines += [f"{abbreviation},{coded(*a)},{coded(*b)}" for a, b in segments]
    write(os.path.join(out, "Cnames.csv"),
          ["Constellation names", source, made, units, "RA,Dec,Name"], names)
    write(os.path.join(out, "CnamesHebrew.csv"),
          ["Constellation names in Hebrew transliteration", source, made, units,
           "RA,Dec,Name"], hebrew)
    write(os.path.join(out, "Conlines.csv"),
          ["Constellation figure lines", source, made, units,
           "Each line joins two stars of the constellation named by its abbreviation",
           "Abbreviation,RA1,Dec1,RA2,Dec2"], lines)


if __name__ == "__main__":
    main()

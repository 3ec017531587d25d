#!/usr/bin/env python3
"""Times two builds of the engine benchmark on the same positions, alternating, on one core.

    compare_moteurs.py AVANT APRES [--tours 11] [--coeur 5] [--filtre REGEX] [--duree 0.2] [--par-banc]
                       [--env-avant NOM=VALEUR]... [--env-apres NOM=VALEUR]...

AVANT and APRES are two moteur_bench binaries (say, one built from the commit before a change
and one after); each reads its own source tree's positions, which must be the same files. Each
round runs both, in turn first (AVANT then APRES, then APRES then AVANT), pinned to one core
with taskset, and keeps each benchmark's CPU time. A benchmark skipped for a wrong placement
count or top in either build stops the comparison. Prints, per benchmark and per class of
position, the median over the rounds of APRES's time over AVANT's in the same round, with the
quartiles and the lowest and highest ratio, and the medians of both times; then the machine's
load.

With --par-banc each round runs each benchmark on its own, both builds back to back, rather than
each build's whole selection in turn: the two times of a ratio are then taken a second apart, not
the length of a whole selection, and a machine whose speed drifts (a shared virtual machine)
weighs far less on the ratios, for one start of the binary per benchmark and build.

--env-avant and --env-apres add a variable to the environment of AVANT's or APRES's runs only.
AVANT and APRES may then be the same binary, built with a trial switch that reads the variable:
the two sides share one placement of the code, whose changes from one build to the next move
single benchmarks by a percent or two on this kind of machine, and the ratio measures the switch
alone.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

CLASSES = [
    ("sans joker", re.compile(r"/(milieu_|peu_milieu)")),
    ("un joker", re.compile(r"/joker1_")),
    ("deux jokers", re.compile(r"/joker2_")),
    ("premier coup", re.compile(r"/(premier_|vide|peu_premier)")),
    ("jokers sur la grille", re.compile(r"/jokers_grille_")),
    ("7 sur 8", re.compile(r"/septsurhuit")),
    ("top des tops", re.compile(r"/topdestops")),
]


def lance(binaire, coeur, filtre, duree, env=None):
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as f:
        sortie = f.name
    try:
        subprocess.run(["taskset", "-c", str(coeur), binaire, "--benchmark_filter=" + filtre,
                        "--benchmark_min_time=%g" % duree, "--benchmark_out=" + sortie,
                        "--benchmark_out_format=json"], check=True, stdout=subprocess.DEVNULL,
                       env=env)
        with open(sortie) as f:
            donnees = json.load(f)
    finally:
        os.unlink(sortie)
    temps = {}
    for b in donnees["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit("%s : %s : %s" % (binaire, b["name"], b.get("error_message", "erreur")))
        temps[b["name"]] = b["cpu_time"]
    return temps


def liste(binaire, filtre):
    sortie = subprocess.run([binaire, "--benchmark_list_tests=true", "--benchmark_filter=" + filtre],
                            check=True, capture_output=True, text=True).stdout
    return [ligne.strip() for ligne in sortie.splitlines() if ligne.strip()]


def environnement(ajouts):
    """The process's environment with the NOM=VALEUR pairs of `ajouts` added."""
    env = dict(os.environ)
    for ajout in ajouts:
        nom, egal, valeur = ajout.partition("=")
        if not nom or not egal:
            sys.exit("« %s » : attendu NOM=VALEUR" % ajout)
        env[nom] = valeur
    return env


def resume(valeurs):
    """Median, quartiles (the median itself below four values), lowest and highest."""
    m = statistics.median(valeurs)
    q1, _, q3 = statistics.quantiles(valeurs, n=4) if len(valeurs) >= 4 else (m, m, m)
    return m, q1, q3, min(valeurs), max(valeurs)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("avant")
    p.add_argument("apres")
    p.add_argument("--tours", type=int, default=11)
    p.add_argument("--coeur", type=int, default=5)
    p.add_argument("--filtre", default="Generation|Recherche")
    p.add_argument("--duree", type=float, default=0.2)
    p.add_argument("--par-banc", action="store_true")
    p.add_argument("--env-avant", action="append", default=[], metavar="NOM=VALEUR")
    p.add_argument("--env-apres", action="append", default=[], metavar="NOM=VALEUR")
    a = p.parse_args()
    envs = {"avant": environnement(a.env_avant), "apres": environnement(a.env_apres)}
    # Each benchmark alone (its name matched whole), or the whole selection at once.
    if a.par_banc:
        bancs = liste(a.avant, a.filtre)
        if bancs != liste(a.apres, a.filtre):
            sys.exit("les deux binaires n'ont pas les mêmes bancs pour « %s »" % a.filtre)
        filtres = ["^" + re.escape(b) + "$" for b in bancs]
    else:
        filtres = [a.filtre]
    charge_debut = os.getloadavg()
    rapports = {}
    temps = {"avant": {}, "apres": {}}
    for tour in range(a.tours):
        ordre = [("avant", a.avant), ("apres", a.apres)]
        if tour % 2:
            ordre.reverse()
        ce_tour = {"avant": {}, "apres": {}}
        for filtre in filtres:
            for nom, binaire in ordre:
                mesures = lance(binaire, a.coeur, filtre, a.duree, envs[nom])
                ce_tour[nom].update(mesures)
                for b, t in mesures.items():
                    temps[nom].setdefault(b, []).append(t)
        for b, t in ce_tour["apres"].items():
            if b in ce_tour["avant"] and ce_tour["avant"][b] > 0:
                rapports.setdefault(b, []).append(t / ce_tour["avant"][b])
        print("tour %d/%d fait" % (tour + 1, a.tours), file=sys.stderr)
    charge_fin = os.getloadavg()
    print("%-34s %9s %9s %7s %15s %7s %7s" % ("banc", "avant us", "apres us", "rapport", "quartiles", "min", "max"))
    for b in sorted(rapports):
        m, q1, q3, lo, hi = resume(rapports[b])
        print("%-34s %9.1f %9.1f %7.3f %7.3f–%.3f %7.3f %7.3f" % (b, statistics.median(temps["avant"][b]),
                                                                  statistics.median(temps["apres"][b]), m, q1, q3, lo, hi))
    print()
    print("Par classe (médiane des rapports de ses positions et de ses tours) :")
    for famille in ("Generation", "Recherche"):
        for classe, motif in CLASSES:
            valeurs = [r for b, rs in rapports.items() if b.startswith(famille + "/") and motif.search(b) for r in rs]
            if valeurs:
                m, q1, q3, lo, hi = resume(valeurs)
                print("  %-10s %-22s %.3f (quartiles %.3f – %.3f ; extrêmes %.3f – %.3f ; %d mesures)"
                      % (famille, classe, m, q1, q3, lo, hi, len(valeurs)))
    print()
    print("Charge moyenne (1, 5, 15 min) au début : %.2f %.2f %.2f ; à la fin : %.2f %.2f %.2f ; %d cœurs"
          % (charge_debut + charge_fin + (os.cpu_count(),)))


if __name__ == "__main__":
    main()

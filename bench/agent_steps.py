#!/usr/bin/env python3
"""Steps per core-second of the step interface, round trip included: a client drives
`pocketpitch --agent` through whole matches, N frames a step, and the game's processor time
and the client's are summed.

    bench/agent_steps.py [--steps 3000] [--game PATH] [--readme]

It measures 6 frames a step and 1 frame a step; --readme writes both into README.md between
the agent benchmark markers.
"""
import argparse
import datetime
import os
import platform
import re
import resource
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from pocketpitch_env import PocketPitchEnv  # noqa: E402


BEGIN, END = "<!-- agent bench: begin -->", "<!-- agent bench: end -->"


def measure(game, frames_per_step, steps):
    """Steps and frames per core-second of the game and the client together."""
    own = time.process_time()
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    done_steps = 0
    with PocketPitchEnv(game) as env:
        env.reset(seed=1)
        while done_steps < steps:
            stick = (1.0, 0.3) if done_steps % 40 < 20 else (-0.5, 1.0)
            _, _, done, _ = env.step(stick=stick, frames=frames_per_step)
            done_steps += 1
            if done:
                env.reset(seed=done_steps)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
           + time.process_time() - own)
    return done_steps / cpu


def machine():
    with open("/proc/cpuinfo") as info:
        model = next((line.split(":", 1)[1].strip() for line in info
                      if line.startswith("model name")), platform.processor())
    return f"{model}, {os.cpu_count()} cores"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--steps", type=int, default=3000)
    parser.add_argument("--game")
    parser.add_argument("--readme", action="store_true")
    args = parser.parse_args()
    rows = []
    targets = {6: "5,000 steps", 1: "25,000 frames"}
    for frames in (6, 1):
        rate = measure(args.game, frames, args.steps)
        rows.append(f"| {frames} | {rate:.0f} | {rate * frames:.0f} | {targets[frames]} |")
    text = "\n".join([f"`bench/agent_steps.py --steps {args.steps}` ({datetime.date.today()}, "
                      f"{machine()}; the game and the Python client together):", "",
                      "| Frames a step | Steps per core-second | Frames per core-second | Target |",
                      "|---|---|---|---|", *rows]) + "\n"
    print(text, end="")
    if args.readme:
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "README.md")
        with open(path) as f:
            readme = f.read()
        if BEGIN not in readme:
            sys.exit(f"agent_steps: README.md has no {BEGIN} marker")
        readme = re.sub(re.escape(BEGIN) + ".*?" + re.escape(END),
                        lambda _: f"{BEGIN}\n{text}{END}", readme, flags=re.S)
        with open(path, "w") as f:
            f.write(readme)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Steps per core-second of the step interface, round trip included: a client drives
`pocketpitch --agent` through whole matches, N frames a step, and the game's processor time
and the client's are summed.

    bench/agent_steps.py [--frames-per-step 6] [--steps 3000] [--game PATH]
"""
import argparse
import os
import resource
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from pocketpitch_env import PocketPitchEnv  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--frames-per-step", type=int, default=6)
    parser.add_argument("--steps", type=int, default=3000)
    parser.add_argument("--game")
    args = parser.parse_args()
    own = time.process_time()
    wall = time.perf_counter()
    steps = 0
    with PocketPitchEnv(args.game) as env:
        env.reset(seed=1)
        while steps < args.steps:
            _, _, done, _ = env.step(stick=(1.0, 0.3) if steps % 40 < 20 else (-0.5, 1.0),
                                     frames=args.frames_per_step)
            steps += 1
            if done:
                env.reset(seed=steps)
    wall = time.perf_counter() - wall
    child = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = child.ru_utime + child.ru_stime + time.process_time() - own
    print(f"{args.frames_per_step} frames a step: {steps / cpu:.0f} steps and "
          f"{steps * args.frames_per_step / cpu:.0f} frames per core-second "
          f"({steps} steps in {wall:.1f} s)")


if __name__ == "__main__":
    main()

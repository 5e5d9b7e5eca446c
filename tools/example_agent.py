#!/usr/bin/env python3
"""An example agent: it chases the ball with the user's footballer, dribbles towards the
opponents' goal and shoots from close in, through the step interface. Plays one match and
prints the score.

    tools/example_agent.py [--seed N] [--level L] [--game PATH]
"""
import argparse
import math
import sys

from pocketpitch_env import PocketPitchEnv

GOAL_Z = 50.0      # the opponents' goal line; the user's side attacks +z
SHOOT_FROM = 22.0  # how near the goal the agent shoots


def stick_towards(observation, target):
    """The stick that runs the user's footballer towards `target` (x, z): the stick is read
    along the camera's axes, so the wanted direction is put into them."""
    me = next((f for f in observation["footballers"] if f["n"] == observation["controlled"]), None)
    if me is None:
        return (0.0, 0.0)
    dx, dz = target[0] - me["p"][0], target[1] - me["p"][1]
    length = math.hypot(dx, dz)
    if length < 0.3:
        return (0.0, 0.0)
    right, forward = observation["camera"]["right"], observation["camera"]["forward"]
    x = (dx * right[0] + dz * right[1]) / length
    y = (dx * forward[0] + dz * forward[1]) / length
    scale = max(abs(x), abs(y), 1e-6)
    return (x / scale, y / scale)


def act(observation, shot_held):
    """What the agent does now: (stick, shoot)."""
    if observation.get("referee") != "PLAYING":
        # A set piece: a held shoot takes the user's; otherwise wait.
        return (0.0, 0.0), not shot_held
    ball = observation["ball"]
    mine = ball["owner"] is not None and ball["owner"] == observation["controlled"]
    if not mine:
        return stick_towards(observation, (ball["p"][0], ball["p"][2])), False
    near_goal = GOAL_Z - ball["p"][2] < SHOOT_FROM
    return stick_towards(observation, (0.0, GOAL_Z)), near_goal and not shot_held


def play(env, seed, level):
    observation = env.reset(seed=seed, level=level)
    total, shot_held, done = 0, False, False
    while not done:
        labels = [b["label"] for b in observation["buttons"]]
        if "No thanks" in labels:  # time is up and no video for more of it
            observation, reward, done, _ = env.tap(observation, "No thanks")
        else:
            stick, shoot = act(observation, shot_held)
            observation, reward, done, _ = env.step(stick=stick, shoot=shoot, frames=6)
            shot_held = shoot
        total += reward
    return observation, total



def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--level", type=int, default=1)
    parser.add_argument("--game", help="the pocketpitch executable (default build/pocketpitch)")
    args = parser.parse_args()
    with PocketPitchEnv(args.game) as env:
        observation, total = play(env, args.seed, args.level)
    home, away = observation.get("score", [0, 0])
    print(f"{observation['screen']}: {home}-{away} (reward {total:+d})")
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""Pocket Pitch as an environment for a program that plays it: the game runs as a child
process (`pocketpitch --agent`) and speaks one JSON line each way. Standard library only.

    from pocketpitch_env import PocketPitchEnv
    env = PocketPitchEnv()
    observation = env.reset(seed=7, level=1)
    observation, reward, done, info = env.step(stick=(1.0, 0.0), shoot=True, frames=6)
    env.close()

The observation, the actions and the protocol are described in docs/agent.md.
"""
import json
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_GAME = os.path.join(os.path.dirname(HERE), "build", "pocketpitch")


class GameError(RuntimeError):
    """The game refused a request; the message is its one-line reason."""


class PocketPitchEnv:
    def __init__(self, game=None):
        self._game = subprocess.Popen([game or os.environ.get("POCKETPITCH", DEFAULT_GAME), "--agent"],
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                      bufsize=1)

    def _ask(self, request):
        if self._game.poll() is not None:
            raise GameError(f"the game has stopped (status {self._game.returncode})")
        self._game.stdin.write(json.dumps(request) + "\n")
        self._game.stdin.flush()
        line = self._game.stdout.readline()
        if not line:
            raise GameError("the game closed its output")
        reply = json.loads(line)
        if "error" in reply:
            raise GameError(reply["error"])
        return reply

    def reset(self, seed=1, level=1, team=1, difficulty="Easy", controls="Easy", start="match",
              adverts=False):
        """A new match; returns its first observation."""
        reply = self._ask({"op": "reset", "seed": seed, "level": level, "team": team,
                           "difficulty": difficulty, "controls": controls, "start": start,
                           "adverts": adverts})
        return reply["observation"]

    def step(self, stick=(0.0, 0.0), pass_=False, shoot=False, touches=(), frames=1):
        """Holds the inputs for `frames` frames: (observation, reward, done, info)."""
        reply = self._ask({"op": "step", "frames": frames, "stick": list(stick), "pass": pass_,
                           "shoot": shoot, "touches": list(touches)})
        return reply["observation"], reply["reward"], reply["done"], {}

    def tap(self, observation, label, finger=9):
        """Taps the button with this label in `observation`, as a finger would (down, then up
        a frame later): (observation, reward, done, info)."""
        button = next((b for b in observation.get("buttons", []) if b["label"] == label), None)
        if button is None:
            raise GameError(f'no button "{label}" on the screen')
        x, y, width, height = button["rect"]
        at = {"finger": finger, "x": x + width / 2, "y": y + height / 2}
        self.step(touches=[dict(at, phase="down")], frames=1)
        return self.step(touches=[dict(at, phase="up")], frames=2)

    def observe(self):

        return self._ask({"op": "observe"})["observation"]

    def close(self):
        if self._game.poll() is None:
            try:
                self._ask({"op": "close"})
            except GameError:
                pass
            self._game.stdin.close()
            self._game.wait(timeout=10)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

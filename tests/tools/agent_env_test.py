"""The step interface through the Python client: reset, determinism, reward and the end of a
match, and requests the game refuses in one line without stopping."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from pocketpitch_env import GameError, PocketPitchEnv  # noqa: E402
import example_agent  # noqa: E402

GAME = os.environ.get("POCKETPITCH")


class AgentEnvironmentTest(unittest.TestCase):
    def setUp(self):
        self.env = PocketPitchEnv(GAME)

    def tearDown(self):
        self.env.close()

    def until_controlled(self):
        """Steps until the user has a footballer (the kick-off's first moments pass)."""
        observation = self.env.observe()
        for _ in range(50):
            if observation["controlled"]:
                return observation
            observation, _, _, _ = self.env.step(frames=6)
        self.fail("no footballer came under the user's control")

    def run_actions(self, seed):
        seen = [self.env.reset(seed=seed, level=2)]
        for i in range(40):
            stick = (1.0, 0.0) if i % 10 < 5 else (0.0, -1.0)
            observation, _, _, _ = self.env.step(stick=stick, pass_=i % 7 == 0, shoot=i % 9 == 0,
                                                 frames=6)
            seen.append(observation)
        return seen

    def test_a_reset_starts_in_open_play_with_everything_an_agent_reads(self):
        observation = self.env.reset(seed=4)
        self.assertEqual(observation["screen"], "GAME_PLAY")
        self.assertEqual(observation["referee"], "PLAYING")
        self.assertIsNone(observation["prompt"])
        self.assertFalse(observation["advert"])
        self.assertEqual(len(observation["footballers"]), 14)
        names = {f["n"] for f in observation["footballers"]}
        self.assertIn(self.until_controlled()["controlled"], names)
        first = observation["footballers"][0]
        for field in ("home", "s", "p", "facing", "speed", "st"):
            self.assertIn(field, first)
        self.assertIn("Pass", [b["label"] for b in observation["buttons"]])

    def test_a_match_reached_through_the_menus_is_observed_like_one_reset_into(self):
        observation = self.env.reset(seed=4, start="menu")
        self.assertNotIn("footballers", observation)
        for label in ("Play", "Play", "1", "OK", "Tap to kick off"):
            for _ in range(40):
                if any(b["label"] == label for b in observation["buttons"]):
                    break
                observation, _, _, _ = self.env.step(frames=6)
            observation, _, _, _ = self.env.tap(observation, label)
        self.assertEqual(observation["screen"], "GAME_PLAY")
        self.assertEqual(len(observation["footballers"]), 14)
        self.assertIsNotNone(observation["ball"]["p"])

    def test_the_same_seed_and_actions_give_the_same_observations(self):

        first = self.run_actions(seed=9)
        self.assertEqual(self.run_actions(seed=9), first)

    def test_the_stick_moves_the_users_footballer(self):
        self.env.reset(seed=5)
        observation = self.until_controlled()
        name = observation["controlled"]
        start = next(f["p"] for f in observation["footballers"] if f["n"] == name)
        observation, _, _, _ = self.env.step(stick=(0.0, 1.0), frames=12)
        moved = next(f for f in observation["footballers"] if f["n"] == name)
        self.assertGreater(abs(moved["p"][0] - start[0]) + abs(moved["p"][1] - start[1]), 0.8)
        self.assertGreater(moved["speed"], 1.0)

    def test_a_whole_match_pays_its_goals_and_ends(self):
        observation, total = example_agent.play(self.env, seed=1, level=1)
        self.assertEqual(observation["screen"], "LEVEL_COMPLETE")
        home, away = observation["score"]
        self.assertEqual(total, home - away)
        self.assertGreater(total, 0)
        _, reward, done, _ = self.env.step(frames=6)
        self.assertTrue(done)
        self.assertEqual(reward, 0)

    def test_bad_requests_get_one_line_and_change_nothing(self):
        with self.assertRaisesRegex(GameError, "before reset"):
            self.env.step()
        before = self.env.reset(seed=3)
        for bad in ({"op": "step", "stick": [1]}, {"op": "step", "frames": 0},
                    {"op": "step", "pass": "yes"}, {"op": "jump"},
                    {"op": "reset", "difficulty": "Extreme"},
                    {"op": "step", "touches": [{"finger": 0, "phase": "hover", "x": 1, "y": 1}]}):
            with self.assertRaises(GameError, msg=str(bad)):
                self.env._ask(bad)
        self.assertEqual(self.env.observe()["frame"], before["frame"])

    def test_broken_lines_and_the_end_of_input_neither_crash_nor_hang(self):
        game = subprocess.run([GAME or example_agent.__file__, "--agent"] if GAME else [],
                              input='{"op": "reset"\n[1, 2]\n{"op": "observe"}\n', text=True,
                              capture_output=True, timeout=60) if GAME else None
        if game is None:
            self.skipTest("POCKETPITCH names no game")
        replies = game.stdout.splitlines()
        self.assertEqual(game.returncode, 0)
        self.assertEqual(len(replies), 3)
        self.assertIn("error", replies[0])
        self.assertIn("error", replies[1])
        self.assertIn("before reset", replies[2])


if __name__ == "__main__":
    unittest.main()

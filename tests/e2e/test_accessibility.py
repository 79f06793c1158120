"""The window as a screen reader reads it, over the accessibility bus: the tree is there and
names the window; the practice text, where the keys go, holds the focus a reader follows, also
after Tab went away and came back."""

import accessibility as a11y
import harness as h


class Tree(a11y.ReaderApp):
    APP_NAME = "a11y"

    def test_the_window_is_a_named_frame_with_views(self):
        nodes = self.bus.tree(self.app)
        frames = [n for n in nodes if n["role"] == "frame"]
        self.assertTrue(frames, nodes[:3])
        self.assertIn("Zentavo", frames[0]["name"])
        named = [n for n in nodes if n["role"] == "push button" and n["name"]]
        self.assertGreaterEqual(len(named), 3, nodes)

    def focused(self):
        return [(n["role"], n["name"]) for n in self.bus.tree(self.app) if "focused" in n["states"]]

    def test_the_practice_text_holds_the_readers_focus(self):
        self.assertEqual(self.focused(), [("text", "مەشىق تېكىستى")])
        h.keys("Tab")
        h.wait_until(lambda: ("text", "مەشىق تېكىستى") not in self.focused(), 3, "Tab away")
        h.keys("shift+Tab")
        h.wait_until(lambda: self.focused() == [("text", "مەشىق تېكىستى")], 3, "Shift+Tab back")

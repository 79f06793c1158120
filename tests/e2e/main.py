"""Runs the end-to-end tests (test_*.py beside this file) and ends with "N passed, M failed".

Each case of a table counts on its own. Arguments are name patterns, as unittest's -k takes them
(`python3 main.py typing Escape`); without any, everything runs.
"""

import sys
import time
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True  # no __pycache__ beside the tests: the source tree stays as it was


class CountingResult(unittest.TextTestResult):
    """Counts the cases of a table one by one and a test without cases as one."""

    def __init__(self, *args, **kw):
        super().__init__(*args, **kw)
        self.passed = 0
        self.failed = 0
        self._had_cases = set()

    def _line(self, verdict, name, started=None):
        took = f" ({time.monotonic() - started:.1f}s)" if started else ""
        self.stream.writeln(f"{verdict:4} {name}{took}")
        self.stream.flush()

    def startTest(self, test):
        self._started = time.monotonic()
        super().startTest(test)

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        self._had_cases.add(test.id())
        if err is None:
            self.passed += 1
            self._line("ok", subtest.id().replace("__main__.", ""))
        else:
            self.failed += 1
            self._line("FAIL", subtest.id().replace("__main__.", ""))

    def addSuccess(self, test):
        super().addSuccess(test)
        if test.id() not in self._had_cases:
            self.passed += 1
            self._line("ok", test.id(), self._started)

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self.failed += 1
        self._line("FAIL", test.id(), self._started)

    def addError(self, test, err):
        super().addError(test, err)
        self.failed += 1
        self._line("ERR", test.id(), getattr(self, "_started", None))

    def addSkip(self, test, reason):
        super().addSkip(test, reason)
        self._line("skip", f"{test.id()}: {reason}")

    def addExpectedFailure(self, test, err):
        super().addExpectedFailure(test, err)
        self.passed += 1

    def addUnexpectedSuccess(self, test):
        super().addUnexpectedSuccess(test)
        self.failed += 1


def main(patterns):
    import harness

    # Screenshots of an earlier run would pass for this one's.
    if harness.SHOTS.is_dir():
        for old in harness.SHOTS.glob("*.png"):
            old.unlink()
    print(f"e2e: screenshots in {harness.SHOTS}")
    loader = unittest.TestLoader()
    if patterns:
        loader.testNamePatterns = [p if "*" in p else f"*{p}*" for p in patterns]
    suite = loader.discover(str(HERE), pattern="test_*.py", top_level_dir=str(HERE))
    runner = unittest.TextTestRunner(stream=sys.stdout, verbosity=0, resultclass=CountingResult)
    started = time.monotonic()
    result = runner.run(suite)
    print(f"e2e: {time.monotonic() - started:.0f}s")
    print(f"{result.passed} passed, {result.failed} failed")
    return 0 if result.failed == 0 and result.testsRun > 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

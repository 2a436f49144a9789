#!/usr/bin/env python3
"""Prints the summary table of a benchmark run from the JSON files bench.sh writes."""
import json
import pathlib
import sys


def medians(folder):
    """Benchmark name -> its median run (or its only run)."""
    found = {}
    for path in sorted(pathlib.Path(folder).glob("*.json")):
        for run in json.loads(path.read_text()).get("benchmarks", []):
            name = run.get("run_name", run["name"])
            if run.get("error_occurred"):
                found[name] = {"error": run.get("error_message", "error")}
            elif run.get("aggregate_name") == "median" or (name not in found and run.get("run_type") == "iteration"):
                found[name] = run
    return found


def ms(run):
    factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
    return run["real_time"] * factor


def main():
    runs = medians(sys.argv[1] if len(sys.argv) > 1 else "build/bench/results")
    rows = []

    def find(prefix):
        """The run of that name, or else the first whose name starts with it."""
        if prefix in runs:
            return runs[prefix]
        return next((run for name, run in sorted(runs.items()) if name.startswith(prefix)), None)

    def ratio(what, name, base_name, goal, extra=lambda a, b: "", value=ms, unit="ms"):
        run, base = find(name), find(base_name)
        if run is None or base is None:
            rows.append((what, "not run", goal))
        elif "error" in run or "error" in base:
            rows.append((what, "ERROR: " + run.get("error", base.get("error", "")), goal))
        else:
            rows.append((what, "%.2fx (%.1f %s / %.1f %s%s)" % (value(run) / value(base), value(run), unit,
                                                                value(base), unit, extra(run, base)), goal))

    def add(what, name, value, goal):
        run = find(name)
        if run is None:
            rows.append((what, "not run", goal))
        elif "error" in run:
            rows.append((what, "ERROR: " + run["error"], goal))
        else:
            rows.append((what, value(run), goal))

    add("engine, everyday text", "TranslateEverydayText",
        lambda r: "%.0f sentences/s (%.1f queries/sentence)" % (r["sentences/s"], r["queries/sentence"]),
        ">= 10000 sentences/s")
    add("engine, 10,000 sentences", "TranslateTenThousandSentences/iterations:3",
        lambda r: "%.0f sentences/s" % r["sentences/s"], ">= 10000 sentences/s")
    ratio("engine / bare distinct lookups, everyday text", "TranslateEverydayText", "BareLookups", "<= 2x",
          lambda engine, bare: ", %d lookups" % bare["lookups"])
    ratio("engine cold / bare replay of all its lookups, varied text", "TranslateVariedTextCold",
          "BareReplayVariedText", "<= 3x",
          lambda engine, bare: ", %.0f sentences/s, %d lookups" % (engine["sentences/s"], bare["lookups"]))
    # The engine's own work per sentence: its warm time beside the least its lookups can cost.
    ratio("engine per sentence / ideal memo of its lookups, 20,000 varied", "EnginePerSentence/20000",
          "IdealMemoOfOwnLookups/20000", "",
          value=lambda r: r["per sentence"] * 1e6, unit="us")
    for size in (300, 3000, 30000):
        ratio("window / engine, %d varied sentences" % size, "TranslateVariedInMainWindow/%d/" % size,
              "TranslateVariedEngineOnly/%d/" % size, "<= 1.5x")
    ratio("start-up wall time / three-pane program (X server)", "StartProgramToMainWindowPainted",
          "StartThreePaneWindowToPainted", "<= 1.1x")
    ratio("start-up CPU / three-pane program", "StartProgramToMainWindowPainted",
          "StartThreePaneWindowToPainted", "", value=lambda r: r["cpu s"] * 1000)
    ratio("start-up peak RSS / three-pane program", "StartProgramToMainWindowPainted",
          "StartThreePaneWindowToPainted", "<= 1.15x", value=lambda r: r["peak RSS MB"], unit="MB")
    # The CPU time beside the wall time: on a busy machine the wall time also counts the waiting.
    add("window, 300 sentences", "TranslateInMainWindow",
        lambda r: "%.3f s (%.3f s CPU)" % (ms(r) / 1000, ms(dict(r, real_time=r["cpu_time"])) / 1000), "<= 0.1 s")
    add("start-up to main window painted", "StartProgramToMainWindowPainted",
        lambda r: "%.3f s (%.2f s CPU, peak RSS %.1f MB)" % (ms(r) / 1000, r["cpu s"], r["peak RSS MB"]),
        "<= 0.3 s")
    add("first start (fresh settings: the dictionary's once-only check)", "StartProgramToMainWindowPainted",
        lambda r: "%.3f s" % (r["first start ms"] / 1000), "")
    add("main window shown, in process (offscreen)", "ShowMainWindow", lambda r: "%.3f s" % (ms(r) / 1000), "")
    add("peak RSS after 10,000 sentences", "TranslateTenThousandSentences/iterations:3",
        lambda r: "%.1f MB" % r["peak RSS MB"], "<= 60 MB")
    add("peak RSS, window after 300 sentences", "TranslateInMainWindow",
        lambda r: "%.1f MB" % r["peak RSS MB"], "")

    # File > Open until the pane has painted its first page, for each kind of file, pane and size.
    for kind, label in (("plain", "plain text"), ("runs", "RTF, a format per word"),
                        ("long_words", "longest words"), ("long_paragraphs", "longest paragraphs")):
        for pane in ("english", "tamil"):
            for size in (1, 5, 10):
                add("open %d MB %s, %s pane" % (size, label, pane.capitalize()),
                    "OpenInPane/%s_%s/%d/" % (kind, pane, size), lambda r: "%.2f s" % (ms(r) / 1000), "<= 3 s")

    width = [max(len(row[k]) for row in rows + [("measure", "median", "goal")]) for k in range(3)]
    line = lambda row: "| " + " | ".join(cell.ljust(width[k]) for k, cell in enumerate(row)) + " |"
    print(line(("measure", "median", "goal")))
    print("|" + "|".join("-" * (w + 2) for w in width) + "|")
    for row in rows:
        print(line(row))


if __name__ == "__main__":
    main()

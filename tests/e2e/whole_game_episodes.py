#!/usr/bin/env python3
"""Writes a bot script that reads main episodes in order on auto, taking option 0 at each choice.

  whole_game_episodes.py --episodes 1-9 [--from-lobby] [--title] [--quit-at-choice] [--resumed] > FILE

The story's auto mode stops at each choice and at the last row; a factor gate or a chat may stop it
early, so near the end it is switched on again before the last tap. --quit-at-choice leaves the game
at the first choice of the last episode (its row stays saved on the device); --resumed expects the
first episode to open straight on that choice.
"""
import argparse
import sys


def auto_on(bar_was_open=True):
    # The bottom bar hides while a choice is up and stays hidden after it: the menu button twice shows
    # it again when it was open before the choice, once when it was not.
    return ["wait 1"] + ["tap Scene_StoryBase/MenuButton"] * (2 if bar_was_open else 1) + [
            "until Scene_StoryBase/BottomUI/Auto 20", "tap Scene_StoryBase/BottomUI/Auto", "tap Scene_StoryBase/BottomUI/Auto"]


def episode(n, choices, from_lobby, quit_at_choice, resumed):
    lines = [f"# episode {n}"]
    if from_lobby:
        lines += ["tap Scene_Main/UICanvas/MainStoryButton"]
    lines += ["until Scene_StageMain/StartButton 20", "wait 1.5"]
    if n > 1 and not resumed:
        lines += ["tap Scene_StageMain/RightButton", "wait 1"]
    lines += [f"shot stage_{n}.png", "tap Scene_StageMain/StartButton"]
    if resumed:
        # A fresh read needs far longer than this to reach its first choice.
        lines += ["until SelectBtnGroup_Normal/LayoutGroup/0 4", "wait 0.8", f"shot resumed_{n}.png"]
    else:
        lines += ["until Scene_StoryBase/MenuButton 20", "wait 1", "tap Scene_StoryBase/MenuButton",
                  "until Scene_StoryBase/BottomUI/Auto 5", "tap Scene_StoryBase/BottomUI/Auto", "tap Scene_StoryBase/BottomUI/Auto"]
    for i in range(choices):
        lines += ["until SelectBtnGroup_Normal/LayoutGroup/0 300", "wait 0.8", f"shot choice_{n}_{i}.png"]
        if quit_at_choice:
            return lines + ["quit"]
        lines += ["tap SelectBtnGroup_Normal/LayoutGroup/0"] + auto_on(not (resumed and i == 0))
    lines += ["wait 100"] + ["tap Scene_StoryBase/BottomUI/Auto", "tap Scene_StoryBase/BottomUI/Auto", "wait 60"] * 2
    lines += [f"shot last_{n}.png", "tap Scene_StoryBase/NextButton", "wait 3", f"shot read_{n}.png"]
    return lines


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--episodes", required=True, help="FIRST-LAST")
    p.add_argument("--from-lobby", action="store_true")
    p.add_argument("--title", action="store_true", help="start at the title screen")
    p.add_argument("--quit-at-choice", action="store_true")
    p.add_argument("--resumed", action="store_true")
    a = p.parse_args()
    first, last = (int(x) for x in a.episodes.split("-"))
    # Episode 1 has two choices on the option-0 route, every later one has one.
    choices = {1: 2}
    lines = []
    if a.title:
        lines += ["until Scene_Title/TitleButton/TapLabel 60", "wait 0.5", "tap Scene_Title/TitleButton",
                  "until Scene_Main/UICanvas/MainStoryButton 40", "wait 2"]
    for n in range(first, last + 1):
        lines += episode(n, choices.get(n, 1), a.from_lobby and n == first, a.quit_at_choice and n == last,
                         a.resumed and n == first)
        if a.quit_at_choice and n == last:
            break
    else:
        lines += ["quit"]
    print("\n".join(lines))


if __name__ == "__main__":
    sys.exit(main())

#pragma once

#include <string>

#include <sys/types.h>

// The program's command is a small launcher without the toolkit. Started on one picture, it shows
// the picture at once in a window of its own, held by a process of its own, and then becomes the
// program (soft3.dat beside it), which loads its libraries and the toolkit. It hands over, in the
// environment:
//   - the end of a pipe whose closing takes the launcher's window away: the program closes it once
//     its own start frame shows, or when it shows none; its end, however it comes, closes it too;
//     with it the child the launcher left, which the program reaps;
//   - the launcher's own file, which is the command that starts the program.
inline constexpr char kLauncherFrameVariable[] = "MORPHALUX_START_FRAME";
inline constexpr char kLauncherCommandVariable[] = "MORPHALUX_COMMAND";
// The program the launcher becomes, beside it; the album's player is the same file.
inline constexpr char kProgramFileName[] = "soft3.dat";

// The value that hands over the pipe's end and the child.
std::string launchFrameHandover(int pipeEnd, pid_t child);

// Takes what the launcher handed over out of the environment, so that no program started from
// this one inherits it; the pipe's end is kept from such programs too. Called first thing, before
// any thread starts.
void takeLauncherHandover();
// Takes the launcher's window away (nothing when there is none).
void endLauncherFrame();
// Whether the launcher's window may still be on the screen: it showed one and the program has not
// taken it away.
bool launcherFrameShown();
// The launcher's file, as it handed it over; empty when the program was started without it.
const std::string& launcherCommand();

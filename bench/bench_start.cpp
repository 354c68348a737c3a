// Program start to the main window's first paint, beside a minimal Qt Widgets program that shows
// one maximised window. Both run as processes with the first-paint marker plugin, which ends
// each right after its first window is painted. The platform is the environment's (an X server
// under xvfb-run, or offscreen when none is set).
#include "RatioReport.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace {

std::vector<std::string> environmentWithMarker() {
    std::vector<std::string> variables;
    for (char **v = environ; *v; ++v) {
        const std::string variable = *v;
        if (!variable.starts_with("QT_PLUGIN_PATH=") &&
            !variable.starts_with("QT_QPA_GENERIC_PLUGINS="))
            variables.push_back(variable);
    }
    variables.push_back("QT_PLUGIN_PATH=" DORVELLE_MARKER_PLUGIN_DIR);
    variables.push_back("QT_QPA_GENERIC_PLUGINS=firstpaintmarker");
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        variables.push_back("QT_QPA_PLATFORM=offscreen");
    return variables;
}

// Runs the program to its end; false when it did not end normally.
bool runToFirstPaint(const char *program, const std::vector<std::string> &environment) {
    std::vector<char *> env;
    for (const std::string &variable : environment)
        env.push_back(const_cast<char *>(variable.c_str()));
    env.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0); // Qt's own chatter
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void StartToFirstPaint(benchmark::State &state, const char *program) {
    const std::vector<std::string> environment = environmentWithMarker();
    for (auto _ : state)
        if (!runToFirstPaint(program, environment)) {
            state.SkipWithError("the program did not reach its first paint");
            break;
        }
}

BENCHMARK_CAPTURE(StartToFirstPaint, dorvelle, DORVELLE_PROGRAM)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(StartToFirstPaint, minimal_window, DORVELLE_MINIMAL_PROGRAM)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(StartToFirstPaint, minimal_window_with_text, DORVELLE_MINIMAL_TEXT_PROGRAM)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

} // namespace

int main(int argc, char **argv) {
    return RunWithRatios(argc, argv,
                         {{"StartToFirstPaint/dorvelle/iterations:20/real_time",
                           "StartToFirstPaint/minimal_window/iterations:20/real_time"},
                          {"StartToFirstPaint/dorvelle/iterations:20/real_time",
                           "StartToFirstPaint/minimal_window_with_text/iterations:20/real_time"}});
}

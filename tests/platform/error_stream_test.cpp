#include "platform/error_stream.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

#include "platform/files.h"
#include "support/game.h"

namespace nuffo {
namespace {

// The error stream as a started game may find it: closed, or a pipe that nobody reads any more. Each is tried in a
// child, which exits with 2 when a file that it opened took the stream's number, and then writes to that file itself:
// the file holds what the child wrote once the text was lost, and nothing of the text.
TEST(ErrorStream, AClosedStreamOrAPipeWithoutAReaderLosesTheTextAndNothingElse) {
    const ScratchFolder folder;
    const Path file = folder.path() / "state";
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "pipe without a reader");
        const pid_t child = fork();
        if (child == 0) {
            if (closed) {
                ::close(STDERR_FILENO);
            } else {
                int ends[2];
                if (::pipe(ends) != 0) _exit(1);
                ::dup2(ends[1], STDERR_FILENO);
                ::close(ends[0]);
                ::close(ends[1]);
            }
            guard_standard_streams();
            const int opened = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            print_error("Written to {}\n", "nobody");
            constexpr std::string_view kWentOn = "went on\n";
            if (::write(opened, kWentOn.data(), kWentOn.size()) != static_cast<ssize_t>(kWentOn.size())) _exit(1);
            _exit(opened == STDERR_FILENO ? 2 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "stopped by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : 3, 0);
        EXPECT_EQ(read_file(file, 100), "went on\n");
    }
}

}  // namespace
}  // namespace nuffo

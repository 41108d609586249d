#include "app/ProgressBar.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What the bar writes, read back from a memory stream.
class Written {
public:
    Written() : out_(open_memstream(&data_, &size_)) {}
    ~Written() {
        std::fclose(out_);
        std::free(data_);
    }
    Written(const Written&) = delete;
    Written& operator=(const Written&) = delete;

    std::FILE* Stream() const { return out_; }
    std::string Text() const {
        std::fflush(out_);
        return {data_, size_};
    }

private:
    char* data_ = nullptr;
    size_t size_ = 0;
    std::FILE* out_;
};

// On a terminal the bar stands below the lines: taken away before each line, drawn again after
// it, and gone at the end.
TEST(ProgressBar, StandsBelowTheLinesOnATerminal) {
    const Written out;
    App::ProgressBar bar(out.Stream(), true);
    bar.Update(0.25);
    bar.Print("one");
    bar.Finish();
    const std::string quarter = std::string(10, '#') + std::string(30, '.');
    EXPECT_EQ(out.Text(),
              "\r\033[K[" + quarter + "]  25%\r\033[Kone\n[" + quarter + "]  25%\r\033[K");
}

// In a file or a pipe there are only the lines.
TEST(ProgressBar, LeavesOnlyTheLinesElsewhere) {
    const Written out;
    App::ProgressBar bar(out.Stream(), false);
    bar.Update(0.5);
    bar.Print("one");
    bar.Update(1.0);
    bar.Print("two");
    bar.Finish();
    EXPECT_EQ(out.Text(), "one\ntwo\n");
}

TEST(ProgressBar, IsShownOnTerminalsOnly) {
    int terminal = -1;
    int other = -1;
    ASSERT_EQ(openpty(&terminal, &other, nullptr, nullptr, nullptr), 0);
    std::FILE* onTerminal = fdopen(other, "w");
    EXPECT_TRUE(App::IsTerminal(onTerminal));
    std::fclose(onTerminal);
    close(terminal);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    std::FILE* onPipe = fdopen(pipeEnds[1], "w");
    EXPECT_FALSE(App::IsTerminal(onPipe));
    std::fclose(onPipe);
    close(pipeEnds[0]);

    std::FILE* onFile = std::tmpfile();
    EXPECT_FALSE(App::IsTerminal(onFile));
    std::fclose(onFile);
}

}  // namespace

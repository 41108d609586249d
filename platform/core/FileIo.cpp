/*
 * Reads whole regular files under a size cap, writes whole files, and words the reason when either
 * fails. Both public readers forward to one template, which opens the path, checks kind and size
 * on the open descriptor, then reads until the end of the file. Success leaves problem as it was;
 * a read that fails midway can leave partial content in bytes.
 */
#include "platform/core/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Platform {
namespace {

std::string SystemReason(int error) {
    return error == ENOENT ? "there is no such file" : std::strerror(error);
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "it is a folder";
    }
    if (S_ISFIFO(mode)) {
        return "it is a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket";
    }
    return "it is something other than a file";
}

// Closes the descriptor however the read ends.
class Descriptor {
public:
    // Takes ownership of fd; a negative one from a failed open is accepted and never closed.
    // Copying is deleted because two owners would close the same number twice.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

template <class Bytes>
bool ReadInto(const std::string& path, size_t maxBytes, Bytes& bytes, std::string& problem) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        problem = SystemReason(errno);
        return false;
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(file.Get(), &status) != 0) {
        problem = SystemReason(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = std::string(KindOf(status.st_mode)) + ", not a regular file";
        return false;
    }
    const auto size = static_cast<size_t>(status.st_size);
    // Tested before the resize, so an oversized file costs no allocation.
    if (size > maxBytes) {
        problem =
            "it is larger than " + ByteCount(maxBytes) + " (" + std::to_string(size) + " bytes)";
        return false;
    }
    // One byte more than the cap shows a file that grew while it was read.
    bytes.resize(size + 1);
    size_t read = 0;
    while (read < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + read, bytes.size() - read);
        // A signal interrupted the call before any byte arrived, so the same read is simply tried
        // again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            problem = SystemReason(errno);
            return false;
        }
        if (got == 0) {
            break;
        }
        // A read may return less than was asked for, so the loop carries on from here until the
        // buffer is full or the file ends.
        read += static_cast<size_t>(got);
    }
    // With a cap of 4096, a 4096-byte file gets a 4097-byte buffer and passes with read at 4096;
    // had it grown meanwhile, read would reach 4097 and fail here.
    if (read > maxBytes) {
        problem = "it is larger than " + ByteCount(maxBytes);
        return false;
    }
    bytes.resize(read);
    return true;
}

}  // namespace

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes,
                     std::string& problem) {
    return ReadInto(path, maxBytes, bytes, problem);
}

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                     std::string& problem) {
    return ReadInto(path, maxBytes, bytes, problem);
}

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& problem) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        problem = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Saved now because fclose may overwrite errno; the message below needs the error of the step
    // that failed first.
    const int writeError = errno;
    // The close flushes what is still buffered, so it fails too on a full disk.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        problem = std::strerror(written ? errno : writeError);
        return false;
    }
    return true;
}

// Uses a larger unit only when it divides evenly, so nothing is rounded: 12288 gives "12 KiB", but
// 1536 stays "1536 bytes".
std::string ByteCount(size_t bytes) {
    constexpr size_t kKiB = 1024;
    constexpr size_t kMiB = kKiB * kKiB;
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    if (bytes >= kKiB && bytes % kKiB == 0) {
        return std::to_string(bytes / kKiB) + " KiB";
    }
    return std::to_string(bytes) + " bytes";
}

}  // namespace Platform

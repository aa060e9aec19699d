#include "App/OutputPaths.h"

#include "Platform/Core/FileKind.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HarvestApp {

namespace {
std::string Reason(int error) {
    return std::strerror(error);
}
} // namespace

std::string OutputPathProblem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file(path);
    // A FIFO without a reader would hold the end of the run (and its save) for ever, and writing a
    // device can damage the system.
    if (std::string kind = Platform::IrregularFileKind(file); !kind.empty()) return "it is " + kind;
    const fs::file_status status = fs::status(file, error);
    if (fs::exists(status)) {
        if (access(path.c_str(), W_OK) != 0) return "the file cannot be written (" + Reason(errno) + ")";
        return {};
    }
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const fs::file_status folderStatus = fs::status(folder, error);
    if (!fs::exists(folderStatus)) return "the folder " + folder.string() + " does not exist";
    if (!fs::is_directory(folderStatus)) return folder.string() + " is not a folder";
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "the folder " + folder.string() + " cannot be written (" + Reason(errno) + ")";
    return {};
}

bool CheckOutputOption(const char* option, const std::string& path) {
    if (path.empty()) return true;
    const std::string problem = OutputPathProblem(path);
    if (problem.empty()) return true;
    std::fprintf(stderr, "harvest: %s cannot write %s: %s\n", option, path.c_str(), problem.c_str());
    return false;
}

std::string WriteTextFile(const std::string& path, std::string_view text) {
    // Opened without blocking and checked once open, so that a FIFO or a device put in the file's place
    // during the run is neither waited on nor written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return "cannot open it (" + Reason(errno) + ")";
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return "it is not a regular file";
    }
    if (::ftruncate(fd, 0) != 0) {
        const int truncateError = errno;
        ::close(fd);
        return "cannot write it (" + Reason(truncateError) + ")";
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int openError = errno;
        ::close(fd);
        return "cannot open it (" + Reason(openError) + ")";
    }
    std::string problem;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0)
        problem = "cannot write it (" + Reason(errno) + ")";
    const int closeError = std::fclose(file) != 0 ? errno : 0;
    if (problem.empty() && closeError != 0) problem = "cannot close it (" + Reason(closeError) + ")";
    return problem;
}

int FinishStandardOutput(int exitCode) {
    // As in the usual close-stdout pattern: a closed standard output that nothing was written to is fine.
    const bool pending = __fpending(stdout) != 0;
    // Read before fclose, after which the stream must not be used.
    const bool failedBefore = std::ferror(stdout) != 0;
    // Cleared so that a 0 afterwards means the close gave no reason.
    errno = 0;
    const bool closeFailed = std::fclose(stdout) != 0;
    const int closeError = errno;
    // A failed close is forgiven only when nothing was pending and the error is EBADF, a
    // descriptor that was not open. An earlier write error counts even if the close succeeds.
    if (!failedBefore && !(closeFailed && (pending || closeError != EBADF))) return exitCode;
    if (closeFailed && closeError != 0)
        std::fprintf(stderr, "harvest: cannot write to standard output: %s\n", Reason(closeError).c_str());
    else
        std::fprintf(stderr, "harvest: cannot write to standard output\n");
    return 1;
}

} // namespace HarvestApp

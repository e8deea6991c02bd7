#pragma once

#include "cli/entries.hpp"
#include "cli/io.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace tessera::cli {

// A log written again, never over the file being read: the bytes go to a new file in the
// folder of the file asked for, which replaces it in one step once every byte is written, so
// that a failure leaves the old file as it was. The new file takes the mode of the one it
// replaces, or the usual mode of a new file.
class AdifWriter {
public:
    // Refuses `path` when it is the file `inputFd` reads (the same file under any name, through
    // symbolic or hard links), a folder or anything else but a regular file, and when no file can
    // be made beside it.
    static Answer<std::unique_ptr<AdifWriter>> Create(const std::string& path, int inputFd);
    ~AdifWriter();
    AdifWriter(const AdifWriter&) = delete;
    AdifWriter& operator=(const AdifWriter&) = delete;

    void Write(std::string_view bytes);
    // Writes what is left and puts the file in place; the error number when that failed, and
    // also when an earlier write did.
    int Commit();

private:
    AdifWriter(std::string path, std::string temporary, int fd);

    std::string path_;
    std::string temporary_;
    int fd_;
    FileSink sink_;
    Output output_;
    bool committed_ = false;
};

} // namespace tessera::cli

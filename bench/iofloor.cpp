// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// bench_io_floor INPUT OUTPUT OUTPUT-SIZE
// What a converter cannot do without: reads INPUT in the blocks that
// slovoplet-cli reads (1 MiB) and writes OUTPUT-SIZE bytes to OUTPUT, after
// each block as many as the block's share of them, from a buffer filled
// beforehand. Its time is the floor of a conversion of INPUT into an output
// of that size.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr long long blockSize = 1 << 20;

bool writeAll(int fd, const char *data, long long size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_io_floor INPUT OUTPUT OUTPUT-SIZE\n");
        return 2;
    }
    const int in = ::open(argv[1], O_RDONLY);
    const int out = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const long long outputSize = std::atoll(argv[3]);
    const off_t inputSize = in < 0 ? 0 : ::lseek(in, 0, SEEK_END);
    if (in < 0 || out < 0 || inputSize <= 0 || ::lseek(in, 0, SEEK_SET) != 0) {
        std::perror("bench_io_floor");
        return 1;
    }
    // Room for the most that one block's share can be.
    const long long most = blockSize * outputSize / inputSize + 2;
    std::vector<char> block(blockSize);
    std::vector<char> output(std::size_t(most), 'x');
    long long read = 0;
    long long written = 0;
    for (;;) {
        const ssize_t got = ::read(in, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            std::perror("bench_io_floor: read");
            return 1;
        }
        read += got;
        const long long due = got == 0 ? outputSize : read * outputSize / inputSize;
        if (!writeAll(out, output.data(), due - written)) {
            std::perror("bench_io_floor: write");
            return 1;
        }
        written = due;
        if (got == 0)
            break;
    }
    return ::close(out) == 0 ? 0 : 1;
}

// The floor for the list job: reads every file named on standard input (one
// path a line) whole, once, into one reused buffer, and does nothing else.
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int main()
{
    std::vector<char> buffer;
    unsigned long long total = 0;
    char line[8192];
    while (std::fgets(line, sizeof line, stdin)) {
        std::string path(line);
        if (!path.empty() && path.back() == '\n')
            path.pop_back();
        const int fd = open(path.c_str(), O_RDONLY);
        struct stat info;
        if (fd < 0 || fstat(fd, &info) != 0) {
            std::perror(path.c_str());
            return 1;
        }
        if (buffer.size() < size_t(info.st_size))
            buffer.resize(size_t(info.st_size));
        for (size_t done = 0; done < size_t(info.st_size);) {
            const ssize_t got = read(fd, buffer.data() + done, size_t(info.st_size) - done);
            if (got <= 0)
                break;
            done += size_t(got);
        }
        total += (unsigned long long)info.st_size;
        close(fd);
    }
    std::fprintf(stderr, "%llu bytes\n", total);
    return 0;
}

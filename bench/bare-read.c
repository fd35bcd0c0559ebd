/* The floor for the list job: reads every file named on standard input (one
 * path a line) whole, once, into one reused buffer, and does nothing else. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(void)
{
    char path[8192];
    char *buffer = NULL;
    size_t capacity = 0;
    unsigned long long total = 0;
    while (fgets(path, sizeof path, stdin)) {
        path[strcspn(path, "\n")] = '\0';
        const int fd = open(path, O_RDONLY);
        struct stat info;
        if (fd < 0 || fstat(fd, &info) != 0) {
            perror(path);
            return 1;
        }
        if ((size_t)info.st_size > capacity) {
            capacity = (size_t)info.st_size;
            buffer = realloc(buffer, capacity);
        }
        for (size_t done = 0; done < (size_t)info.st_size;) {
            const ssize_t got = read(fd, buffer + done, (size_t)info.st_size - done);
            if (got <= 0)
                break;
            done += (size_t)got;
        }
        total += (unsigned long long)info.st_size;
        close(fd);
    }
    fprintf(stderr, "%llu bytes\n", total);
    free(buffer);
    return 0;
}

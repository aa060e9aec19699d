// write_store STORE ROWS: a fresh progress store holding ROWS, SQL values of the form
// ('Key','int',1),('Other','float',2.5), for the window tests that start from remembered settings.
#include "PreparedStore.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_store STORE ROWS\n");
        return 2;
    }
    if (!WritePreparedStore(argv[1], argv[2])) {
        std::fprintf(stderr, "write_store: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

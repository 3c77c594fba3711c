// The driver program: see Driver.h. Reads commands from standard input, answers on standard output, logs to
// standard error.

#include "Driver.h"

int main(int argc, char** argv) {
    return Vantoro::Drive::Main(argc, argv);
}

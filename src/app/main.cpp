#include "app.h"

int main(int argc, char* argv[]) {
    return pv::runApp(argc, argv);
}

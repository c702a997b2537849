#include "Startup.h"

namespace fumori {

void Form_Load(MascotState& s, WindowServices& w)
{
    w.randomize();
    s.mode = Mode::idle;
}

} // namespace fumori

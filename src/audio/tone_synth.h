#pragma once

// Renderers of the tuner's plucked tone and the celebration's popper sound.

#pragma once

namespace oru::touch {

/// The states that a skin can show.
enum class BasicStateEnum { NORMAL, DISABLED, SELECTED, SELECTED_DISABLED, FOCUSED, FOCUSED_DISABLED, DOWN };

enum class OrientationEnum { HORIZONTAL, VERTICAL };

}

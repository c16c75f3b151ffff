// Registers the scene-flow, level-selection and tutorial components for scene files.
#pragma once

namespace zq {

void registerFlowComponents();

}  // namespace zq

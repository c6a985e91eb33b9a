#pragma once

#include <string>

namespace tavo {

class DataNode;
class Scope;

/// The finite value of a recipe's formula. A fault is reported at `field`.
float EvaluateFormula(const std::string& text, const Scope& scope, const DataNode& field);

}  // namespace tavo

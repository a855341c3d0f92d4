#include "dataaccess/embedded/script.h"

#include "dataaccess/embedded/errors.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

constexpr int kMaxDepth = 64;
constexpr int kMaxRoutinesCalled = 1000;

std::string LoadDefinition(Translation& translation, const ObjectName& routine) {
  if (++translation.routines_called > kMaxRoutinesCalled) Refuse("too many routines are called");
  std::optional<std::string> definition = translation.catalog.DefinitionOf(routine);
  if (!definition) Fail(Format("there is no function or procedure {}", routine.name));
  return std::move(*definition);
}

const Variable* FindVariable(const std::vector<Variable>& variables, std::string_view name) {
  for (const Variable& variable : variables) {
    if (EqualsIgnoreCase(variable.name, name)) return &variable;
  }
  return nullptr;
}

}  // namespace

Descent::Descent(Translation& translation) : depth_(translation.depth) {
  if (depth_ == kMaxDepth) Refuse("the statement is nested too deeply");
  ++depth_;
}

ObjectName Script::ParseObjectName() {
  ObjectName object = {schema};
  if (tokens.Is(".", 1) && tokens.Is(".", 3)) {
    object.schema = translation.catalog.SchemaOf(tokens.Name());
    tokens.Next();
  }
  if (tokens.Is(".", 1)) {
    if (!EqualsIgnoreCase(tokens.Name(), "dbo")) Refuse("dbo is the only schema");
    tokens.Next();
  }
  object.name = tokens.Name();
  return object;
}

const Columns& Script::ColumnsOf(const ObjectName& table) {
  Columns& columns = translation.tables[ToLower(table.Quoted())];
  if (columns.empty()) columns = translation.catalog.ColumnsOf(table);
  if (columns.empty()) Fail(Format("there is no table {}", table.name));
  return columns;
}

const Variable& Script::ParseVariable() {
  const std::string_view name = tokens.Variable();
  const Variable* variable = FindVariable(variables, name);
  if (variable == nullptr) Refuse(Format("{} is not declared", name));
  return *variable;
}

Variable& Script::ParseDeclaration() {
  const std::string_view name = tokens.Variable();
  if (FindVariable(variables, name) != nullptr) Refuse(Format("{} is declared twice", name));
  const DeclaredType declared = ParseType(tokens);
  return variables.emplace_back(Variable{std::string(name), declared, {"NULL", declared.type}});
}

Routine::Routine(Translation& translation, std::string_view kind, std::string definition,
                 std::string schema)
    : definition_(std::move(definition)),
      shape_(definition_),
      script_{translation, TokenCursor(shape_), std::move(schema)} {
  TokenCursor& tokens = script_.tokens;
  tokens.Expect("CREATE");
  tokens.Expect(kind);
  name_ = script_.ParseObjectName().name;
  const bool enclosed = tokens.Accept("(");
  if (tokens.Peek().kind == Token::kVariable) {
    do {
      script_.ParseDeclaration();
    } while (tokens.Accept(","));
  }
  if (enclosed) tokens.Expect(")");
}

Routine::Routine(Translation& translation, std::string_view kind, const ObjectName& name)
    : Routine(translation, kind, LoadDefinition(translation, name), name.schema) {}

void Routine::Pass(std::vector<Expression> arguments) {
  std::vector<Variable>& parameters = script_.variables;
  if (arguments.size() != parameters.size())
    Fail(Format("{} takes {} arguments", name_, parameters.size()));
  for (size_t i = 0; i < arguments.size(); ++i) {
    Expression& value = parameters[i].value;
    value = Cast(std::move(arguments[i]), parameters[i].declared);
    value.sql = Format("({})", value.sql);
  }
}

std::string QuoteText(std::string_view text) {
  if (text.find_first_of({"\0\1", 2}) != std::string_view::npos)
    Refuse("a definition holds a control character");
  return '\'' + ReplaceAll(text, "'", "''") + '\'';
}

}  // namespace vexa::embedded

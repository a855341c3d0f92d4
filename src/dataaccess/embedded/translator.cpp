// Batches: their statements, variables and flow of control.
#include "dataaccess/embedded/translator.h"

#include <utility>

#include "dataaccess/embedded/changes.h"
#include "dataaccess/embedded/errors.h"
#include "dataaccess/embedded/query_translator.h"
#include "platform/format.h"
#include "platform/text.h"

namespace vexa::embedded {
namespace {

Expression CastForVariable(Expression value, const Column& variable) {
  return Cast(std::move(value), variable.declared);
}

class BatchTranslator {
 public:
  explicit BatchTranslator(Script& script)
      : script_(script), tokens_(script.tokens), plan_(script.translation.plan) {}

  void Batch() {
    if (tokens_.Is("CREATE") && (tokens_.Is("FUNCTION", 1) || tokens_.Is("PROCEDURE", 1))) {
      CreateRoutine(tokens_.Peek(1).text);
    } else {
      StatementsToEnd();
    }
  }

 private:
  void StatementsToEnd() {
    while (!tokens_.AtEnd()) Statement();
  }

  void Statement() {
    const Descent descent(script_.translation);
    if (!script_.binds_literals) return StatementItself();
    // The batch's own statement, and not one of a routine that it calls, names where it begins.
    const size_t start =
        static_cast<size_t>(tokens_.Peek().text.data() - tokens_.shape().text().data());
    const size_t first_step = plan_.steps.size();
    try {
      StatementItself();
    } catch (const StatementError&) {
      throw;
    } catch (const CVexaException& failure) {
      throw StatementError(failure, start);
    }
    for (size_t step = first_step; step < plan_.steps.size(); ++step) {
      if (!plan_.steps[step].statement) plan_.steps[step].statement = start;
    }
  }

  void StatementItself() {
    if (tokens_.Accept(";")) return;
    if (!DataStatement() && !ControlStatement() && !TransactionStatement())
      tokens_.Unexpected("a statement");
    tokens_.Accept(";");
  }

  bool DataStatement() {
    if (tokens_.Is("SELECT") || tokens_.Is("WITH") ||
        (tokens_.Is("(") && tokens_.position() == 0)) {
      Select();
    } else if (tokens_.Accept("INSERT")) {
      TranslateInsert(script_);
    } else if (tokens_.Accept("UPDATE", "STATISTICS")) {
      AddChange(script_, "ANALYZE " + script_.ParseObjectName().Quoted());
    } else if (tokens_.Accept("UPDATE")) {
      TranslateUpdate(script_);
    } else if (tokens_.Accept("DELETE")) {
      TranslateDelete(script_);
    } else if (tokens_.Accept("CREATE", "TABLE")) {
      TranslateCreateTable(script_);
    } else if (tokens_.Accept("CREATE")) {
      TranslateCreateIndex(script_);
    } else if (tokens_.Accept("DROP", "TABLE")) {
      TranslateDropTable(script_);
    } else {
      return false;
    }
    return true;
  }

  bool ControlStatement() {
    if (tokens_.Accept("IF")) {
      If();
    } else if (tokens_.Accept("BEGIN", "TRY")) {
      TryAndCatch();
    } else if (tokens_.Is("BEGIN") && !IsTransactionWord(1)) {
      tokens_.Next();
      Block();
    } else if (tokens_.Accept("DECLARE")) {
      Declare();
    } else if (tokens_.Accept("SET")) {
      Set();
    } else if (tokens_.Accept("EXEC") || tokens_.Accept("EXECUTE")) {
      Exec();
    } else {
      return false;
    }
    return true;
  }

  bool IsTransactionWord(size_t ahead) const {
    return tokens_.Is("TRANSACTION", ahead) || tokens_.Is("TRAN", ahead);
  }

  // These need no step: the whole batch is one transaction, which any error rolls back and reports.
  bool TransactionStatement() {
    if (in_catch_ && tokens_.Accept("RAISERROR", "(")) {
      QueryTranslator(script_).ValueList();
      tokens_.Expect(")");
      raises_ = true;
      return true;
    }
    if (!tokens_.Accept("BEGIN") && !tokens_.Accept("COMMIT") &&
        !(in_catch_ && tokens_.Accept("ROLLBACK")))
      return false;
    if (!IsTransactionWord(0)) return true;
    tokens_.Next();
    if (tokens_.IsName()) tokens_.Next();
    if (tokens_.Accept("WITH", "MARK")) QueryTranslator(script_).Value();
    return true;
  }

  void Block() {
    do {
      Statement();
    } while (!tokens_.Accept("END"));
  }

  void If() {
    const size_t branch = plan_.steps.size();
    plan_.steps.emplace_back(Step::kBranch,
                             "SELECT 1 WHERE " + QueryTranslator(script_).Condition());
    Statement();
    size_t leaving = branch;
    if (tokens_.Accept("ELSE")) {
      leaving = plan_.steps.size();
      plan_.steps.emplace_back(Step::kJump);
      plan_.steps[branch].target = plan_.steps.size();
      Statement();
    }
    plan_.steps[leaving].target = plan_.steps.size();
  }

  // A CATCH block that raises the error again does what happens anyway, so it is only checked.
  void TryAndCatch() {
    Block();
    tokens_.Expect("TRY");
    tokens_.Expect("BEGIN");
    tokens_.Expect("CATCH");
    BatchTranslator handler(script_);
    handler.in_catch_ = true;
    const size_t steps = plan_.steps.size();
    handler.Block();
    DropStepsFrom(steps);
    tokens_.Expect("CATCH");
    if (!handler.raises_) Refuse("a CATCH block does not raise the error again");
  }

  void Select() {
    const Query query = QueryTranslator(script_).WholeQuery();
    Columns targets;
    std::vector<size_t> slots;
    for (const Column& column : query.columns) {
      for (const Variable& variable : script_.variables) {
        if (variable.name != column.name) continue;
        targets.push_back({variable.name, variable.declared});
        slots.push_back(variable.slot);
      }
    }
    if (targets.empty()) {
      plan_.steps.emplace_back(Step::kSelect, query.sql).columns = query.columns;
    } else {
      plan_.steps.emplace_back(Step::kAssign, CastRows(query, targets, CastForVariable)).variables =
          slots;
    }
  }

  void GiveSlot(Variable& variable) {
    variable.slot = plan_.variable_count++;
    variable.value.sql = Placeholder({Parameter::kVariable, variable.slot});
  }

  void Assign(const Variable& variable, Expression value) {
    const std::string sql = "SELECT " + Cast(std::move(value), variable.declared).sql;
    plan_.steps.emplace_back(Step::kAssign, sql).variables = {variable.slot};
  }

  void Declare() {
    do {
      Variable& variable = script_.ParseDeclaration();
      GiveSlot(variable);
      if (tokens_.Accept("=")) Assign(variable, QueryTranslator(script_).Value());
    } while (tokens_.Accept(","));
  }

  void Set() {
    // Each of these asks for what always holds here.
    if (tokens_.Accept("NOCOUNT", "ON") || tokens_.Accept("XACT_ABORT", "ON")) return;
    if (tokens_.Accept("IDENTITY_INSERT")) {
      script_.ParseObjectName();
      if (!tokens_.Accept("ON")) tokens_.Expect("OFF");
      return;
    }
    const Variable& variable = script_.ParseVariable();
    tokens_.Expect("=");
    Assign(variable, QueryTranslator(script_).Value());
  }

  void Exec() {
    Routine procedure(script_.translation, "PROCEDURE", script_.ParseObjectName());
    const Token::Kind next = tokens_.Peek().kind;
    const bool has_arguments = next == Token::kLiteral || next == Token::kVariable ||
                               tokens_.Is("-") || tokens_.Is("NULL");
    std::vector<Expression> arguments;
    if (has_arguments) {
      do {
        arguments.push_back(Argument());
      } while (tokens_.Accept(","));
    }
    procedure.Pass(std::move(arguments));
    BatchTranslator(procedure.script()).ProcedureBody();
  }

  // The server takes a constant, a variable or NULL here, but no expression.
  Expression Argument() {
    const size_t start = tokens_.position();
    const bool signed_number = tokens_.Is("-");
    Expression value = QueryTranslator(script_).Value();
    if (tokens_.position() - start != (signed_number ? 2 : 1))
      Refuse("an argument of EXEC is no constant or variable");
    return value;
  }

  // Its steps become part of the caller's plan.
  void ProcedureBody() {
    for (Variable& parameter : script_.variables) {
      Expression argument = parameter.value;
      GiveSlot(parameter);
      Assign(parameter, std::move(argument));
    }
    tokens_.Expect("AS");
    StatementsToEnd();
  }

  // The body is translated here only to refuse a faulty one at once.
  void CreateRoutine(std::string_view kind) {
    Routine routine(script_.translation, kind, std::string(tokens_.shape().batch()),
                    script_.schema);
    if (EqualsIgnoreCase(kind, "FUNCTION")) {
      Scope().Add(routine.name(), QueryTranslator(routine.script()).FunctionBody().columns);
    } else {
      BatchTranslator(routine.script()).ProcedureBody();
      DropStepsFrom(0);
    }
    StoreRoutine(script_, routine.name());
  }

  void DropStepsFrom(size_t first) {
    while (plan_.steps.size() > first) plan_.steps.pop_back();
  }

  Script& script_;
  TokenCursor& tokens_;
  Plan& plan_;
  bool in_catch_ = false;
  bool raises_ = false;
};

}  // namespace

Plan Translate(const Shape& batch, Catalog& catalog) {
  Translation translation = {catalog};
  Script script = {translation, TokenCursor(batch), std::string(kMainSchema), true};
  BatchTranslator(script).Batch();
  for (const size_t index : script.tokens.constants())
    translation.plan.constants.emplace_back(index, batch.literals()[index].text);
  return std::move(translation.plan);
}

}  // namespace vexa::embedded

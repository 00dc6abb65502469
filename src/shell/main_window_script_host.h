#pragma once
// The scripts' host in the program: the main window while one exists, and the shell's
// services around it.
namespace bq {

class ScriptHost;

// The program's host, for the whole run.
ScriptHost& mainWindowScriptHost();

}  // namespace bq

# The subcommands of kelvarn-cli, in the order its help lists them, each with
# the source of its job in jobs/: kelvarn_command(NAME JOB) is
# cli/NAMECommand.cpp (defining addNAMECommand) over jobs/JOB.cpp. Help comes
# last, as it names those before it, and runs no job. jobs/CMakeLists.txt
# builds the jobs into the core, cli/CMakeLists.txt the commands.
set(KELVARN_COMMANDS "")
set(KELVARN_JOB_SOURCES "")
macro(kelvarn_command name)
  list(APPEND KELVARN_COMMANDS ${name})
  foreach(job ${ARGN})
    list(APPEND KELVARN_JOB_SOURCES ${job}.cpp)
  endforeach()
endmacro()

kelvarn_command(List ListTextures)
kelvarn_command(Copy CopyTextures)
kelvarn_command(Unused UnusedTextures)
kelvarn_command(Originals OriginalTextures)
kelvarn_command(Help)

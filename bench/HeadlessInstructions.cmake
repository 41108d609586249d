# Instructions per headless frame of the whole game, counted by callgrind: runs
# `siege --headless --seconds SECONDS`, collecting only inside the frame loop (loading and start-up
# left out), and prints the count per frame and the share of the fixed steps (fixed updates and
# the physics step) in it.
#
#   cmake -DSIEGE=<siege> -DVALGRIND=<valgrind> -DANNOTATE=<callgrind_annotate> -DSECONDS=5
#         -DOUT=<callgrind output file> -P HeadlessInstructions.cmake

execute_process(
  COMMAND ${VALGRIND} --tool=callgrind --callgrind-out-file=${OUT}
          "--toggle-collect=Platform::FrameLoop::RunFrame(float)" ${SIEGE} --headless --seconds
          ${SECONDS}
  OUTPUT_VARIABLE run
  ERROR_VARIABLE counted
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "siege under callgrind failed (${status}):\n${run}${counted}")
endif()
string(REGEX MATCH "Collected : ([0-9]+)" _ "${counted}")
set(total ${CMAKE_MATCH_1})
string(REGEX MATCH "in ([0-9]+) frames" _ "${run}")
set(frames ${CMAKE_MATCH_1})
# The last progress line holds the run's count.
string(REGEX MATCHALL "physics steps +[0-9]+" counts "${run}")
list(POP_BACK counts last)
string(REGEX MATCH "[0-9]+" steps "${last}")

# Inclusive counts of the two parts of a fixed step.
execute_process(COMMAND ${ANNOTATE} --inclusive=yes ${OUT} OUTPUT_VARIABLE annotated ERROR_QUIET)
set(fixed 0)
foreach(part "Platform::Lifecycle::RunFixedUpdates\\(\\)" "PhysicsStep::Run\\(float\\)")
  string(REGEX MATCH "\n *([0-9,]+) [^\n]*${part}" _ "${annotated}")
  string(REPLACE "," "" count "${CMAKE_MATCH_1}")
  if(count)
    math(EXPR fixed "${fixed} + ${count}")
  endif()
endforeach()

math(EXPR perFrame "${total} / ${frames}")
math(EXPR fixedPerFrame "${fixed} / ${frames}")
math(EXPR share "100 * ${fixed} / ${total}")
if(steps GREATER 0)
  math(EXPR perStep "${fixed} / ${steps}")
else()
  set(perStep 0)
endif()
message("siege --headless --seconds ${SECONDS}: ${frames} frames, ${steps} physics steps\n"
        "  ${perFrame} instructions per frame\n"
        "  fixed steps: ${perStep} per step, ${fixedPerFrame} per frame (${share} % of the frame)\n"
        "  callgrind output: ${OUT}")

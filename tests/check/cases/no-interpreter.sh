#!/nonexistent/interpreter
echo hi

// Keeps the library non-empty until its first unit lands.
namespace quilora_logic_placeholder { int unused = 0; }

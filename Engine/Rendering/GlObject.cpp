/*
 * Ties the life of a graphics object to a C++ object: the constructor generates a name of the
 * given kind and the destructor deletes it with the matching call. LinkProgram builds on this, so
 * a program that fails to link is freed as the exception leaves. All of it needs a current GL
 * context, the destructor included.
 */
#include "Engine/Rendering/GlObject.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace Engine {

GlObject::GlObject(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // A moved-from object holds the name 0, which the glDelete functions ignore.
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

GlObject GlObject::LinkProgram(const char* vertexSource, const char* fragmentSource) {
    GlObject program(Kind::Program);
    std::string problems;
    char log[1024] = "";
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, vertexSource), std::pair(GL_FRAGMENT_SHADER, fragmentSource)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        // A shader that does not compile makes the link below fail, and the logs gathered here
        // then explain why.
        problems += log;
        glAttachShader(program, shader);
        // While attached, the shader is only marked for deletion; it goes when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw std::runtime_error("The graphics driver refuses a shader: " + problems + log);
}

}  // namespace Engine

"""The shooter's first-person player template: controller tuning, footsteps by surface and the
camera that holds the weapons. The range's player and the gun players of the target levels are
both made here (docs/shooter.md says why the tuning is what it is)."""

from course_kit import comp, ref


def footsteps(surface, *clips):
    return {"SurfaceName": surface, "FootStepsSound": list(clips)}


def player(name, tag, weapons):
    """The first-person player template `name`, tagged `tag`, holding `weapons` under its camera
    (held_weapon objects); the health, inventory and HUD modules add their parts to it."""
    return {"name": name, "object": {
        "name": "Player", "tag": tag, "layer": 8, "components": [
            comp("CharacterController", height=1.8, radius=0.4, slopeLimit=45, stepOffset=0.3, skinWidth=0.05),
            comp("RigidBody", mass=70, isKinematic=True),
            comp("AudioSource"),
            comp("FPController", **{
                "m_WalkSpeed": 4, "m_RunSpeed": 7.5, "m_RunstepLenghten": 0.7, "m_JumpSpeed": 5.5,
                "m_StickToGroundForce": 10, "m_GravityMultiplier": 2,
                "m_UseFovKick": True, "m_UseHeadBob": True, "m_StepInterval": 5,
                "m_JumpSound": "jump.wav", "m_LandSound": "land.wav",
                "m_Camera": ref("fpCamera"),
                "m_MouseLook": {"XSensitivity": 2, "YSensitivity": 2, "clampHorizontalRotation": False,
                                "smooth": False, "lockCursor": True},
                "m_FovKick": {"FOVIncrease": 3, "TimeToIncrease": 1, "TimeToDecrease": 1,
                              "IncreaseCurve": "FovKick"},
                "m_HeadBob": {"HorizontalBobRange": 0.05, "VerticalBobRange": 0.08, "Bobcurve": "HeadBob",
                              "VerticaltoHorizontalRatio": 2},
                "m_JumpBob": {"BobDuration": 0.15, "BobAmount": 0.1},
                "surfaceList": [footsteps("Concrete", "step_concrete_1.wav", "step_concrete_2.wav"),
                                footsteps("Wood", "step_wood_1.wav", "step_wood_2.wav"),
                                footsteps("Metal", "step_metal_1.wav", "step_metal_2.wav"),
                                footsteps("Grass", "step_grass_1.wav", "step_grass_2.wav"),
                                footsteps("Not Defined", "step_concrete_1.wav")],
                "m_FPSwimming": {"speed": 3, "playSoundSpeed": 0.8, "waterGravity": 1},
                "m_FPCrouch": {"speed": 2, "smooth": 8, "crouchHeight": 0.6},
                "m_FPTilts": {"angle": 15, "maxDelta": 60, "outputRange": 0.4, "smooth": 8},
                "m_FPClimb": {"speed": 2.5, "playSoundCycle": 0.35, "playTime": 0, "useWeapon": False,
                              "surfaceList": [footsteps("LadderMetal", "ladder_1.wav", "ladder_2.wav"),
                                              footsteps("Not Defined", "ladder_1.wav")]},
                "m_FPGrab": {"range": 3, "rangeObject": 1.5, "throwForce": 8, "useIsKinematic": True},
                "m_PickUpWeapon": {"radius": 1.5, "destroyOnPickUp": True, "prefixMessage": "Take "}})],
        "children": [
            {"id": "fpCamera", "name": "FirstPersonCamera", "position": [0, 0.7, 0],
             "components": [comp("Camera", fieldOfView=65, nearClip=0.05)],
             "children": weapons}]}}
